#pragma once

// The renderer's GLSL programs. Lighting is in world space and in linear light: material colours
// are sRGB (as authored) and turned linear, textures are sampled through sRGB formats, a vertex's
// COLOR_0 (baked occlusion, linear, white when the mesh has none) darkens the base colour. The
// light is a hemisphere ambient (sky above, ground below), a bounce of the brightest directional
// light off the floor and the walls it lights, and up to kMaxLights lights, one directional light
// optionally shadowed through a depth map. The sum is tone mapped (a shoulder that keeps the hue)
// and written as sRGB.
namespace engine::glsl {

inline constexpr int kMaxLights = 8;

// Skinning, shared by the programs that draw skinned meshes: the part after a stage's inputs
// (`aJoints`, `aWeights`) and before its main. Stages are built from parts in order.
inline constexpr const char* kSkinning = R"(
uniform int uSkinned;
uniform samplerBuffer uJoints;
// The blend of a vertex's joint matrices (bind pose to the renderer's space) when skinned.
mat4 Joint(float i) {
    int b = int(i) * 4;
    return mat4(texelFetch(uJoints, b), texelFetch(uJoints, b + 1), texelFetch(uJoints, b + 2), texelFetch(uJoints, b + 3));
}
mat4 Skin() {
    return aWeights.x * Joint(aJoints.x) + aWeights.y * Joint(aJoints.y) + aWeights.z * Joint(aJoints.z) +
           aWeights.w * Joint(aJoints.w);
}
)";

// The lit stages are built from a version line, the program's switches (`#define SHADOWED 0|1`,
// and for the fragment stage the light counts `#define SUNS n` and `#define LAMPS m`, and
// `#define FLAT 0|1`) and a body.
inline constexpr const char* kLitVersion = "#version 330 core\n";
inline constexpr const char* kLitVertexInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aJoints;
layout(location = 4) in vec4 aWeights;
layout(location = 5) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uTextureST;
out vec3 vWorld;
out vec3 vNormal;
#if SHADOWED
uniform mat4 uShadowMatrix;
out vec4 vShadow;
#endif
out vec2 vUv;
out vec3 vOcclusion;
)";

inline constexpr const char* kLitVertexMain = R"(
void main() {
    mat4 model = uModel;
    mat3 normalMatrix = uNormalMatrix;
    if (uSkinned != 0) {
        // The palette takes bind-pose vertices into the renderer's own space.
        mat4 skin = Skin();
        model = uModel * skin;
        normalMatrix = uNormalMatrix * mat3(skin);
    }
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = normalMatrix * aNormal;
    vUv = aUv * uTextureST.zw + uTextureST.xy;
    vOcclusion = aColor.rgb;
#if SHADOWED
    // Looked up a little off the surface, so a surface does not shadow itself in stripes.
    vShadow = uShadowMatrix * (world + vec4(normalize(vNormal) * 0.03, 0.0));
#endif
    gl_Position = uViewProjection * world;
}
)";

// Each draw gets only the lights that reach it: its directional lights from slot 0, then its lamps
// (point and spot lights). Per slot, position.xyz is the way a directional light shines, or a
// lamp's place; colour.rgb is colour times intensity and colour.a one over a lamp's range squared;
// spot.xyz a spot's axis and spot.w the cosine of its half angle (-2 for a point light, which no
// cone narrows); areaMin and areaMax the corners of the box a lamp is kept to (as far as floats go
// for a lamp kept to none), areaMin.w one over the width of the spot's soft rim. uShadowLight is
// the shadowed light's slot in a shadowed program and uBounce whether the key light's bounce
// reaches the draw. A software rasteriser runs both sides of every branch, so what a draw can do
// without (the shadow look-up) is left out of its program rather than skipped at run time.
inline constexpr const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
#if SHADOWED
in vec4 vShadow;
uniform int uShadowLight;
uniform sampler2DShadow uShadowMap;
#endif
in vec2 vUv;
in vec3 vOcclusion;
uniform vec4 uColor;
uniform int uTextured;
uniform sampler2D uTexture;
uniform vec3 uEmission;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uBounceColor;
uniform vec3 uBounceDirection;
uniform int uBounce;
uniform vec4 uLightPosition[8];
uniform vec4 uLightColor[8];
uniform vec4 uLightSpot[8];
uniform vec4 uLightAreaMin[8];
uniform vec4 uLightAreaMax[8];
uniform float uInverseAreaEdge;
out vec4 fragColor;

// Linear light to the screen: a shoulder from kKnee up that bends every colour towards 1 along its
// own hue (the largest channel decides), then the sRGB curve.
const float kKnee = 0.8;
vec3 ToScreen(vec3 c) {
    float m = max(max(c.r, c.g), c.b);
    if (m > kKnee) c *= (kKnee + (1.0 - kKnee) * (1.0 - exp((kKnee - m) / (1.0 - kKnee)))) / m;
    c = clamp(c, 0.0, 1.0);
    return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, c));
}

#if SHADOWED
float Shadow(float ndotl) {
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float bias = mix(0.004, 0.0008, ndotl);
    return texture(uShadowMap, vec3(p.xy, p.z - bias));
}
#endif

void main() {
#if FLAT
    // The floor of what a fragment can cost: its colour and nothing else.
    fragColor = uColor;
    return;
#endif
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    // Light the key light throws back from what it lights: strongest on faces turned its way.
    if (uBounce != 0) light += uBounceColor * (0.5 + 0.5 * dot(n, uBounceDirection));
    for (int i = 0; i < SUNS; ++i) {
        float ndotl = max(dot(n, -uLightPosition[i].xyz), 0.0);
#if SHADOWED
        if (i == uShadowLight && ndotl > 0.0) ndotl *= Shadow(ndotl);
#endif
        light += uLightColor[i].rgb * ndotl;
    }
    for (int i = SUNS; i < SUNS + LAMPS; ++i) {
        vec3 d = uLightPosition[i].xyz - vWorld;
        float d2 = dot(d, d);
        vec3 toLight = d * inversesqrt(max(d2, 1e-10));
        float r = clamp(1.0 - d2 * uLightColor[i].a, 0.0, 1.0);
        // The spot's rim: a smoothstep from its half angle's cosine a fifth of the way to the axis.
        float t = clamp((dot(-toLight, uLightSpot[i].xyz) - uLightSpot[i].w) * uLightAreaMin[i].w, 0.0, 1.0);
        float fade = r * r * t * t * (3.0 - 2.0 * t);
        // Kept to an area: gone the area's edge past its faces.
        vec3 outside = max(max(uLightAreaMin[i].xyz - vWorld, vWorld - uLightAreaMax[i].xyz), 0.0);
        fade *= clamp(1.0 - sqrt(dot(outside, outside)) * uInverseAreaEdge, 0.0, 1.0);
        light += uLightColor[i].rgb * (max(dot(n, toLight), 0.0) * fade);
    }
    vec4 albedo = uTextured != 0 ? uColor * texture(uTexture, vUv) : uColor;
    fragColor = vec4(ToScreen(albedo.rgb * vOcclusion * light + uEmission), albedo.a);
}
)";

inline constexpr const char* kDepthVertexInputs = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aJoints;
layout(location = 4) in vec4 aWeights;
uniform mat4 uMatrix;
)";

inline constexpr const char* kDepthVertexMain = R"(
void main() {
    vec4 p = vec4(aPosition, 1.0);
    if (uSkinned != 0) p = Skin() * p;
    gl_Position = uMatrix * p;
}
)";

inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// Lines, trails and particles: world-space vertices with a colour. A particle's corners carry
// coordinates from -1 to 1 that round it off; lines carry 0.
inline constexpr const char* kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aCorner;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vCorner;
void main() {
    vColor = aColor;
    vCorner = aCorner;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kUnlitFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vCorner;
out vec4 fragColor;
void main() {
    float edge = 1.0 - smoothstep(0.7, 1.0, length(vCorner));
    if (edge <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

// The outline's hull: the mesh pushed out by a fixed number of pixels on screen, away from the
// mesh's centre (so a box's split corners still close up), drawn where the mesh itself is not.
inline constexpr const char* kOutlineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uMatrix;
uniform vec3 uCentre;
uniform vec2 uViewport;
uniform float uWidth;
void main() {
    vec4 clip = uMatrix * vec4(aPosition, 1.0);
    vec3 away = aPosition - uCentre;
    away = dot(away, away) > 1e-10 ? normalize(away) : aNormal;
    vec4 further = uMatrix * vec4(aPosition + away * 0.01, 1.0);
    if (clip.w > 1e-5 && further.w > 1e-5) {
        vec2 along = (further.xy / further.w - clip.xy / clip.w) * uViewport;
        if (dot(along, along) > 1e-12) clip.xy += normalize(along) * uWidth * 2.0 / uViewport * clip.w;
    }
    gl_Position = clip;
}
)";

inline constexpr const char* kOutlineFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

}  // namespace engine::glsl
