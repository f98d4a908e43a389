/*
 * Forwards a tap to the settings popup through a method registered by name.
 */
#include "Scripts/UI/Hud/SettingButton.h"

#include "Scripts/UI/Panels/PopupSetting.h"
#include "engine/content/Fields.h"

void SettingButton::OpenSetting() { PopupSetting::Show(); }

void SettingButton::Describe(engine::Fields<SettingButton>& f) { f.Method("OpenSetting", &SettingButton::OpenSetting); }

ENGINE_REGISTER(SettingButton);
