#pragma once
#include "Scripts/Utils/Helper/FaceCamera.h"

// As FaceCamera, facing the camera already in the first frame.
class LookAtCamera : public FaceCamera {
public:
    void OnStart() override;
    static void Describe(engine::Fields<LookAtCamera>& f);
};
