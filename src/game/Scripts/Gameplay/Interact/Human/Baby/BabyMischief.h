#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Quests/IQuestStepCompleter.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

class Baby;
class BabyMischiefPoint;
class QuestConfig;
class QuestStepConfig;
class Stain;

// The baby's mischief quests: it crawls a route of three of the house's mischief points drawing
// on the floor or peeing at each, and the clean-up step is done once no stain is left; or its
// toys are scattered and it waits at its play spot while they are sorted.
class BabyMischief : public QLMonoBehaviour, public IQuestStepCompleter {
public:
    // Points a route visits (the same one again when the house has fewer).
    static constexpr int RoutePoints = 3;
    // The drawing: seconds before the stain appears, then before the next crawl.
    static constexpr float DrawingTime = 2.5f;
    static constexpr float AfterDrawingTime = 2;
    // The peeing: seconds before the puddle appears, then before the next crawl.
    static constexpr float PeeingTime = 1;
    static constexpr float AfterPeeingTime = 3;

    engine::Ref<::Baby> baby;
    // One is chosen at random for each drawing.
    std::vector<engine::Ref<Stain>> drawingStains;
    engine::Ref<Stain> urineStain;
    // Where on the baby a drawing and a puddle are made (position and rotation).
    engine::Ref<engine::SceneObject> drawingPoint;
    engine::Ref<engine::SceneObject> peePoint;
    // The crayon in the baby's hand, shown while it draws.
    engine::Ref<engine::SceneObject> colorPen;
    QuestConfig* babyDrawingQuest = nullptr;
    QuestConfig* babyPeeAroundQuest = nullptr;
    // Shared by both quests.
    QuestStepConfig* cleanAllDrawingStainStep = nullptr;

    // A drawing route and a peeing route: the baby leaves its place or the hands and crawls off.
    void OnQuestDrawPaintStart();
    void OnQuestPeeAroundStart();
    // The baby sits at its play spot while its toys are sorted.
    void OnQuestSortBabyToyStart();
    // At the end of the frame: with no stain left in the house, the clean-up step of whichever
    // of the two quests is active is done.
    void CheckDoneRemainSteps();
    // Stops the drawing or peeing and hides the crayon; a crawl under way still ends at its
    // point, where the baby then waits.
    void CancelMischief();

    // The next point of a route: the one nearest `from` on the first move of the component's
    // life (which sets moveNearest), else a random one not yet visited on this route, else the
    // previous target again. Null without points.
    static BabyMischiefPoint* ChooseTarget(const std::vector<engine::Ref<BabyMischiefPoint>>& points,
                                           const std::vector<engine::Ref<BabyMischiefPoint>>& travelPoints,
                                           bool& moveNearest, const engine::Vec3& from, BabyMischiefPoint* previous);

    const std::vector<engine::Ref<BabyMischiefPoint>>& TravelPoints() const { return _travelPoints; }
    BabyMischiefPoint* TargetPoint() const { return _targetPoint.Get(); }
    bool IsActing() const { return engine::IsRoutineRunning(_nextMoveCrt); }

    std::vector<const QuestStepConfig*> StepsItCompletes() const override { return {cleanAllDrawingStainStep}; }
    static void Describe(engine::Fields<BabyMischief>& f);

private:
    enum class Mischief { Drawing, Peeing };

    // The scene's baby: the one set up, else the one the scene made at its start.
    ::Baby* TheBaby();
    void StartRoute(Mischief mischief);
    void NextMove();
    void OnArrive(int route);
    engine::Routine Drawing();
    engine::Routine Peeing();
    engine::Routine CheckDone();
    void ShowPen(bool show);
    engine::SceneObject* StainPoint(const engine::Ref<engine::SceneObject>& point);
    // A copy of the template at the point's position and rotation.
    static void Spawn(const Stain* stainTemplate, const engine::SceneObject* at, const char* what);

    engine::RoutineHandle _nextMoveCrt;
    engine::RoutineHandle _checkCrt;
    engine::Ref<BabyMischiefPoint> _targetPoint;
    bool _moveNearest = false;
    std::vector<engine::Ref<BabyMischiefPoint>> _travelPoints;
    Mischief _mischief = Mischief::Drawing;
    // Counts routes and cancels, so an arrival from a route no longer running acts no more.
    int _route = 0;
};
