/*
 * Ties a window to the frame loop: FrameStart pumps events and opens the ImGui frame, and Render
 * closes it, either drawn or kept. Drawing clears the back buffer, runs the layers by order and
 * puts the inspector last. Window events pass through a callback set in Attach, which holds back
 * what ImGui wants and gives the rest to the desktop input. The inspector shows a tree of scene
 * objects beside the details of the selected one, which both panes share.
 */
#include "engine/window/WindowSystem.h"

#include <GL/gl.h>
#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/content/LoadContext.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/DebugViews.h"
#include "engine/runtime/SceneManager.h"

namespace engine {

WindowSystem::~WindowSystem() {
    // The layers may hold GL objects of the window's context: they go while it is still there.
    layers_.clear();
    Runtime* rt = Runtime::TryCurrent();
    // The hook lives in the input system, which may already be gone, so it is looked up and not
    // assumed.
    if (InputSystem* in = rt ? rt->FindSystem<InputSystem>() : nullptr) in->Scripted().closeWindow = nullptr;
    input_.reset();
}

void WindowSystem::Attach(std::unique_ptr<Window> window) {
    // The old input holds a raw pointer to the old window, so it goes first. Attaching null leaves
    // the system without a window, and FrameStart and Render then do no drawing.
    input_.reset();
    window_ = std::move(window);
    if (!window_) return;
    input_ = std::make_unique<DesktopInput>(window_.get());
    // A script's "close" goes the way the window's close button does.
    InputSystem::Get().Scripted().closeWindow = [] {
        // The next PollEvents picks this up and returns false, which makes FrameStart quit the
        // application.
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    };
    window_->onEvent = [this](const SDL_Event& e) {
        // Repeats are ignored, so holding F1 toggles once.
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F1 && !e.key.repeat) inspectorVisible = !inspectorVisible;
        // The inspector's own typing and clicks stay in it.
        const ImGuiIO& io = ImGui::GetIO();
        const bool mouse = e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP ||
                           e.type == SDL_MOUSEWHEEL;
        const bool keys = e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT;
        // Releases get through even while ImGui captures input. Otherwise a button or key pressed
        // in the game and released over the inspector would stay held.
        const bool taken = (mouse && io.WantCaptureMouse && e.type != SDL_MOUSEBUTTONUP) ||
                           (keys && io.WantCaptureKeyboard && e.type != SDL_KEYUP);
        if (input_ && !taken) input_->HandleEvent(e);
    };
}

// A layer goes behind those of equal order, so ties draw in the order they were added: adding 100
// to 0, 100, 200 puts it third.
void WindowSystem::AddLayer(int order, std::function<void(Window&)> draw) {
    auto it =
        std::upper_bound(layers_.begin(), layers_.end(), order, [](int o, const Layer& l) { return o < l.order; });
    layers_.insert(it, {order, std::move(draw)});
}

void WindowSystem::FrameStart() {
    if (!window_) return;
    // The ImGui frame is begun even after a quit request, because Render will still end one.
    if (!window_->PollEvents()) Application::Quit();
    window_->BeginUiFrame();
}

void WindowSystem::Render() {
    // The request is taken and cleared before any return, so it never carries over to a later
    // frame.
    const bool asked = keepAsked_;
    keepAsked_ = false;
    kept_ = false;
    if (!window_) return;
    // A kept picture must still fit the window. If 1280x720 was drawn last and the window is now
    // 1600x900, the frame is drawn despite the request.
    if (asked && mayKeepFrames && drawnOnce_ && !inspectorVisible && drawnWidth_ == window_->Width() &&
        drawnHeight_ == window_->Height()) {
        kept_ = true;
        window_->KeepUiFrame();
        return;
    }
    drawnOnce_ = true;
    drawnWidth_ = window_->Width();
    drawnHeight_ = window_->Height();
    glViewport(0, 0, window_->Width(), window_->Height());
    glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Layers run inside the open ImGui frame, so they may add to its draw lists as well as call
    // GL.
    for (auto& layer : layers_) layer.draw(*window_);
    if (inspectorVisible) DrawInspector(&inspectorVisible);
    window_->EndUiFrame();
}

namespace {
Ref<SceneObject> g_selected;

void DrawObjectTree(SceneObject& obj) {
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (obj.Children().empty()) flags |= ImGuiTreeNodeFlags_Leaf;
    if (g_selected.Get() == &obj) flags |= ImGuiTreeNodeFlags_Selected;
    if (!obj.ActiveInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.6f, 0.6f, 0.6f, 1));
    // The object's id identifies the node, so objects with equal names open and close separately.
    const bool open =
        ImGui::TreeNodeEx(reinterpret_cast<void*>(static_cast<uintptr_t>(obj.Id())), flags, "%s", obj.name.c_str());
    // Popped before the children are drawn, so that each row's grey depends on its own object.
    if (!obj.ActiveInHierarchy()) ImGui::PopStyleColor();
    if (ImGui::IsItemClicked()) g_selected = &obj;
    // ImGui pushes a level only for an open node, so a closed one must not reach TreePop.
    if (!open) return;
    for (const auto& child : obj.Children()) DrawObjectTree(*child);
    ImGui::TreePop();
}

void DrawSelection() {
    SceneObject* obj = g_selected.Get();
    if (!obj) {
        ImGui::TextUnformatted("Select an object.");
        return;
    }
    const Transform& t = obj->GetTransform();
    const Vec3 p = t.Position(), e = t.EulerAngles();
    ImGui::Text("%s  (tag %s, layer %d)", obj->name.c_str(), obj->tag.c_str(), obj->layer.Get());
    ImGui::Text("position %.2f %.2f %.2f   rotation %.1f %.1f %.1f", p.x, p.y, p.z, e.x, e.y, e.z);
    for (const auto& c : obj->Components()) {
        const TypeInfo* type = TypeRegistry::Instance().OfObject(*c);
        const char* name = type ? type->name.c_str() : "(unregistered)";
        if (!ImGui::CollapsingHeader(name, ImGuiTreeNodeFlags_DefaultOpen)) continue;
        ImGui::Text("enabled: %s", c->Enabled() ? "yes" : "no");
        DebugViews::Draw(*c);
        DrawDebugRows(DebugViews::Rows(*c));
        // An unregistered component still gets its debug views, but has no field list to walk.
        if (!type) continue;
        SaveContext ctx;
        void* self = type->fromObject(c.get());
        for (const auto& field : type->fields) {
            // Shows each field in the JSON form its writer produces.
            const std::string value = field.write(self, ctx).dump();
            ImGui::Text("%s: %s", field.name.c_str(), value.c_str());
        }
    }
}
}  // namespace

// Rebuilds a tree from a flat list of depths. With depths 0, 1, 2, 1 and all nodes open, row 0
// opens depth 0 and row 1 opens depth 1. Row 2 is plain text, and row 3 first pops depth 1, then
// draws inside depth 0.
void DrawDebugRows(const std::vector<DebugRow>& rows) {
    // The depths of the tree nodes open now, innermost last.
    std::vector<int> open;
    // Lines deeper than a closed node are not drawn.
    int closedAt = -1;
    for (size_t i = 0; i < rows.size(); ++i) {
        const DebugRow& row = rows[i];
        // After a node closed at depth 1, rows of depth 2 and more are skipped until one of depth
        // 1 or less arrives.
        if (closedAt >= 0 && row.depth > closedAt) continue;
        closedAt = -1;
        while (!open.empty() && open.back() >= row.depth) {
            ImGui::TreePop();
            open.pop_back();
        }
        // Only the next row needs checking, since a row's deeper lines follow it directly.
        const bool holds = i + 1 < rows.size() && rows[i + 1].depth > row.depth;
        if (!holds) {
            ImGui::TextUnformatted(row.text.c_str());
        } else if (ImGui::TreeNodeEx(row.text.c_str(), ImGuiTreeNodeFlags_SpanAvailWidth)) {
            open.push_back(row.depth);
        } else {
            closedAt = row.depth;
        }
    }
    // Balances the nodes still open after the last row.
    for (size_t i = 0; i < open.size(); ++i) ImGui::TreePop();
}

void DrawInspector(bool* open) {
    ImGui::SetNextWindowSize(ImVec2(520, 480), ImGuiCond_FirstUseEver);
    if (!ImGui::Begin("Inspector", open)) {
        // ImGui requires End even when Begin returns false for a collapsed window.
        ImGui::End();
        return;
    }
    Runtime& rt = Runtime::Current();
    ImGui::Text("frame %lld, game time %.2f s, %.0f fps", static_cast<long long>(rt.FramesRun()), rt.GetTime().time,
                ImGui::GetIO().Framerate);
    ImGui::BeginChild("tree", ImVec2(220, 0), true);
    for (Scene* scene : rt.Scenes().AllScenes()) {
        if (ImGui::TreeNodeEx(scene->name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            for (const auto& root : scene->Roots()) DrawObjectTree(*root);
            ImGui::TreePop();
        }
    }
    ImGui::EndChild();
    ImGui::SameLine();
    // A size of zero takes the space left beside the tree.
    ImGui::BeginChild("details", ImVec2(0, 0), true);
    DrawSelection();
    ImGui::EndChild();
    ImGui::End();
}

}  // namespace engine
