#include "Scripts/UI/Widgets/UIFadeNotiPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/UI/Panels/PlayScreen.h"
#include "Scripts/Utils/SimplePool.h"
#include "engine/core/Time.h"
#include "support/GameUi.h"

namespace {

// The HUD from its content, with the relay hub, and its money notices watched frame by frame.
class FadeNotiTest : public ::testing::Test {
protected:
    FadeNotiTest() {
        RemoteConfigManager::showTutTapTargetIndicator = false;
        hub = EventGlobalManager::Instance();
        engine::CreateObject("QuestManager")->AddComponent<QuestManager>();
        GameManager::Instance();
        PlayScreen* hud = PlayScreen::Show();
        panel = hud ? hud->Object().GetComponentInChildren<UIFadeNotiPanel>() : nullptr;
    }
    ~FadeNotiTest() override { SimplePool::ClearPool(); }

    // The notices now on screen under the show point, by their texts.
    std::vector<std::string> Showing() {
        std::vector<std::string> texts;
        engine::Transform& point = panel->showPoint->GetTransform();
        for (int i = 0; i < point.ChildCount(); ++i) {
            engine::SceneObject& obj = point.GetChild(i)->Object();
            if (obj.ActiveSelf()) texts.push_back(obj.GetComponent<UIEarnMoneyFadeNoti>()->textValue->Text());
        }
        return texts;
    }

    test::GameUi game;
    EventGlobalManager* hub = nullptr;
    UIFadeNotiPanel* panel = nullptr;
};

TEST_F(FadeNotiTest, NoticesRaisedTogetherAppearAnIntervalApartInOrderAndGoBackToThePool) {
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->earnMoneyFadeNoti);
    game.world.Step(2);
    hub->OnShowEarnMoneyFadeNoti.Invoke(10);
    hub->OnShowEarnMoneyFadeNoti.Invoke(20);
    hub->OnShowEarnMoneyFadeNoti.Invoke(30);
    EXPECT_EQ(panel->Queued(), 2);

    // When each new notice came on screen, and which.
    std::vector<double> appeared{engine::Time::GameTime()};
    std::vector<std::string> order = Showing();
    ASSERT_EQ(order, std::vector<std::string>{"+10"});
    size_t seen = 1;
    for (int frame = 0; frame < 150 && seen < 3; ++frame) {
        game.world.Step();
        const auto now = Showing();
        if (now.size() > order.size() || (now.size() == order.size() && now.back() != order.back())) {
            appeared.push_back(engine::Time::GameTime());
            order.push_back(now.back());
            ++seen;
        }
    }
    ASSERT_EQ(order, (std::vector<std::string>{"+10", "+20", "+30"}));
    for (size_t i = 1; i < appeared.size(); ++i) {
        const double gap = appeared[i] - appeared[i - 1];
        EXPECT_GE(gap, panel->showInterval - 1e-4) << i;
        EXPECT_LT(gap, panel->showInterval + 0.07) << i;
    }

    // Each notice's animation ends by completing it: every copy is parked again.
    game.world.StepSeconds(3);
    EXPECT_TRUE(Showing().empty());
    EXPECT_EQ(SimplePool::GetStackCount(&panel->earnMoneyFadeNoti->Object()), 3);
    hub->OnShowEarnMoneyFadeNoti.Invoke(40);  // a later notice shows at once, from the pool
    EXPECT_EQ(Showing(), std::vector<std::string>{"+40"});
    EXPECT_EQ(SimplePool::GetStackCount(&panel->earnMoneyFadeNoti->Object()), 2);
}

}  // namespace
