/*
 * Drives the baby along a route of mischief points. A quest start goes through StartRoute to
 * NextMove, which picks a point and sends the baby crawling; OnArrive records the point and starts
 * Drawing or Peeing, and that routine leaves a stain and calls NextMove again until the route is
 * full. A route number ties each arrival to the route that asked for it. Apart from the route,
 * CheckDone completes the clean-up step once the house has no stains, and the toy quest only
 * places the baby at its play spot.
 */
#include "Scripts/Gameplay/Interact/Human/Baby/BabyMischief.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/Human/Baby/Baby.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyAnimation.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyMischiefPoint.h"
#include "Scripts/Gameplay/Interact/Human/NpcActionPoint.h"
#include "Scripts/Gameplay/Interact/InteractItems/Cleaning/Stain.h"
#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/runtime/World.h"

namespace {

HouseManager* House() { return HouseManager::HasInstance() ? HouseManager::Instance() : nullptr; }

bool Listed(const std::vector<engine::Ref<BabyMischiefPoint>>& list, const BabyMischiefPoint* point) {
    return std::any_of(list.begin(), list.end(), [point](const auto& r) { return r.Get() == point; });
}

bool IsActive(const QuestConfig* quest) {
    const QuestManager* manager = QuestManager::Instance();
    // An unset quest counts as not active, so CheckDone completes nothing on its account.
    if (!quest || !manager) return false;
    const auto& active = manager->ActiveQuests();
    return std::find(active.begin(), active.end(), quest) != active.end();
}

std::string Where(const engine::Vec3& p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", p.x, p.z);
    return text;
}

}  // namespace

BabyMischiefPoint* BabyMischief::ChooseTarget(const std::vector<engine::Ref<BabyMischiefPoint>>& points,
                                              const std::vector<engine::Ref<BabyMischiefPoint>>& travelPoints,
                                              bool& moveNearest, const engine::Vec3& from,
                                              BabyMischiefPoint* previous) {
    // moveNearest outlives the route, so a later route begins with a random point although its
    // travel list is still empty.
    if (!travelPoints.empty() || moveNearest) {
        // With two points A and B, A being nearer, the first route goes to A, then to B as the
        // only one left, then to B again as the previous target.
        std::vector<BabyMischiefPoint*> unvisited;
        for (const auto& p : points) {
            if (p && !Listed(travelPoints, p.Get())) unvisited.push_back(p.Get());
        }
        // Every point visited: the baby acts where it is again.
        return unvisited.empty() ? previous : Utils::GetRandom(&unvisited);
    }
    BabyMischiefPoint* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& p : points) {
        if (!p) continue;
        const float distance = glm::length(p->GetTransform().Position() - from);
        // Strictly less, so of two points equally far away the earlier in the list wins.
        if (distance < best) {
            best = distance;
            nearest = p.Get();
        }
    }
    // Set only when a point was found; a try without points leaves the nearest choice for the next
    // one.
    if (nearest) moveNearest = true;
    return nearest;
}

::Baby* BabyMischief::TheBaby() {
    // The baby made at scene start from its template is out of the scene's reach: it is found,
    // and its crayon and points are taken from it by name.
    if (!baby) baby = engine::FindFirst<::Baby>();
    ::Baby* b = baby.Get();
    if (!b) return nullptr;
    const auto child = [b](engine::Ref<engine::SceneObject>& field, const char* name) {
        // A reference already set is kept. A child that isn't found leaves the field empty, and it
        // is looked for again on the next call.
        if (field) return;
        if (engine::Transform* t = b->GetTransform().Find(name)) field = &t->Object();
    };
    child(colorPen, "Crayon");
    child(drawingPoint, "Drawing point");
    child(peePoint, "Pee point");
    return b;
}

void BabyMischief::OnQuestDrawPaintStart() { StartRoute(Mischief::Drawing); }

void BabyMischief::OnQuestPeeAroundStart() { StartRoute(Mischief::Peeing); }

void BabyMischief::StartRoute(Mischief mischief) {
    engine::StopRoutine(_nextMoveCrt);
    _nextMoveCrt = {};
    ShowPen(false);
    // A crawl still under way carries the old number, so its arrival can't add a stop to the new
    // route.
    ++_route;
    _mischief = mischief;
    _travelPoints.clear();
    ::Baby* b = TheBaby();
    if (!b) {
        engine::Log::Warning("baby mischief: there is no baby to make mischief");
        return;
    }
    b->GetOut();
    Baby::LogMoment(mischief == Mischief::Drawing ? "mischief: sets off to draw on the floor"
                                                  : "mischief: sets off to pee around the house");
    NextMove();
}

void BabyMischief::NextMove() {
    ::Baby* b = TheBaby();
    if (!b) return;
    // Counts stops and not distinct points, so a point visited twice fills two of the three
    // places.
    if (static_cast<int>(_travelPoints.size()) >= RoutePoints) {
        if (BabyAnimation* anim = b->BabyAnimation.Get()) anim->SitIdle();
        Baby::LogMoment("mischief: sits idle, the route done");
        return;
    }
    HouseManager* house = House();
    static const std::vector<engine::Ref<BabyMischiefPoint>> none;
    BabyMischiefPoint* target = ChooseTarget(house ? house->BabyMischiefPoints : none, _travelPoints, _moveNearest,
                                             GetTransform().Position(), _targetPoint.Get());
    if (!target) {
        engine::Log::Warning("baby mischief: the house has no mischief point to crawl to");
        if (BabyAnimation* anim = b->BabyAnimation.Get()) anim->SitIdle();
        return;
    }
    _targetPoint = target;
    Baby::LogMoment("mischief: crawls to " + target->Object().name + " " + Where(target->GetTransform().Position()));
    // The crawl may outlast this component, so the callback holds a Ref and checks it. The route
    // number is copied now, for OnArrive to compare with the one current on arrival.
    b->MoveTo(&target->Object(), [self = engine::Ref<BabyMischief>(this), route = _route] {
        if (self) self->OnArrive(route);
    });
}

void BabyMischief::OnArrive(int route) {
    // Cancelled or replaced by a newer route while crawling: the baby just waits here.
    if (route != _route) return;
    // Recorded on arrival and not on departure, so only points the baby has reached count towards
    // the route.
    _travelPoints.push_back(_targetPoint);
    _nextMoveCrt = engine::StartRoutine(this, _mischief == Mischief::Drawing ? Drawing() : Peeing());
}

engine::Routine BabyMischief::Drawing() {
    ShowPen(true);
    if (::Baby* b = TheBaby()) {
        if (BabyAnimation* anim = b->BabyAnimation.Get()) anim->Drawing();
    }
    // The stain appears after 2.5 s and the baby moves on 2 s later, so a drawing stop lasts 4.5 s
    // besides the crawl.
    co_await engine::Wait(DrawingTime);
    Spawn(Utils::GetRandom(&drawingStains).Get(), StainPoint(drawingPoint), "draws");
    co_await engine::Wait(AfterDrawingTime);
    // The routine gives up its own handle before moving on, so a later cancel or new route doesn't
    // try to stop a routine that has done its work.
    _nextMoveCrt = {};
    NextMove();
    ShowPen(false);
}

engine::Routine BabyMischief::Peeing() {
    if (::Baby* b = TheBaby()) {
        if (BabyAnimation* anim = b->BabyAnimation.Get()) anim->SitCry();
    }
    // The puddle appears after 1 s and the baby moves on 3 s later, 4 s for the stop.
    co_await engine::Wait(PeeingTime);
    Spawn(urineStain.Get(), StainPoint(peePoint), "pees");
    co_await engine::Wait(AfterPeeingTime);
    _nextMoveCrt = {};
    NextMove();
}

engine::SceneObject* BabyMischief::StainPoint(const engine::Ref<engine::SceneObject>& point) {
    if (engine::SceneObject* p = point.Get()) return p;
    // Without its point the stain goes where the baby sits.
    ::Baby* b = TheBaby();
    return b ? &b->Object() : nullptr;
}

void BabyMischief::Spawn(const Stain* stainTemplate, const engine::SceneObject* at, const char* what) {
    // Something missing costs only the stain: the calling routine carries on with its waits and
    // the route continues.
    if (!stainTemplate || !at) {
        engine::Log::Warning(std::string("baby mischief: a stain template or its point is missing, nothing ") + what);
        return;
    }
    const engine::Transform& pose = at->GetTransform();
    engine::Instantiate(stainTemplate, pose.Position(), pose.Rotation());
    Baby::LogMoment(std::string("mischief: ") + what + " a stain at " + Where(pose.Position()));
}

void BabyMischief::OnQuestSortBabyToyStart() {
    ::Baby* b = TheBaby();
    if (!b) return;
    b->GetOut();
    HouseManager* house = House();
    // Without a house or a play spot the baby is still told to get out, but it isn't placed
    // anywhere.
    if (NpcActionPoint* point = house ? house->BabyPlayToyPoint.Get() : nullptr) {
        const engine::Transform& spot = point->MainTransform();
        b->GetTransform().SetPositionAndRotation(spot.Position(), spot.Rotation());
    }
}

void BabyMischief::CheckDoneRemainSteps() {
    // Replaces a check still waiting, so several calls within one frame end in a single check.
    engine::StopRoutine(_checkCrt);
    _checkCrt = engine::StartRoutine(this, CheckDone());
}

engine::Routine BabyMischief::CheckDone() {
    // Whatever cleaned the stain this frame has had its say by then.
    co_await engine::EndOfFrame{};
    _checkCrt = {};
    HouseManager* house = House();
    // The count is the house's and not the route's, so a stain from elsewhere holds the step back
    // too.
    if (!house || house->NumberCurrentStains() > 0 || !cleanAllDrawingStainStep) co_return;
    if (IsActive(babyPeeAroundQuest)) cleanAllDrawingStainStep->Done();
    if (IsActive(babyDrawingQuest)) cleanAllDrawingStainStep->Done();
}

void BabyMischief::CancelMischief() {
    engine::StopRoutine(_nextMoveCrt);
    _nextMoveCrt = {};
    // No routine runs during a crawl, so stopping the handle isn't enough: the new number is what
    // makes the pending arrival do nothing.
    ++_route;
    ShowPen(false);
}

void BabyMischief::ShowPen(bool show) {
    if (engine::SceneObject* pen = colorPen.Get()) pen->SetActive(show);
}

void BabyMischief::Describe(engine::Fields<BabyMischief>& f) {
    f("baby", &BabyMischief::baby)("drawingStains", &BabyMischief::drawingStains);
    f("urineStain", &BabyMischief::urineStain)("drawingPoint", &BabyMischief::drawingPoint);
    f("peePoint", &BabyMischief::peePoint)("colorPen", &BabyMischief::colorPen);
    f("babyDrawingQuest", &BabyMischief::babyDrawingQuest)("babyPeeAroundQuest", &BabyMischief::babyPeeAroundQuest);
    f("cleanAllDrawingStainStep", &BabyMischief::cleanAllDrawingStainStep);
    f.Method("OnQuestDrawPaintStart", &BabyMischief::OnQuestDrawPaintStart);
    f.Method("OnQuestPeeAroundStart", &BabyMischief::OnQuestPeeAroundStart);
    f.Method("OnQuestSortBabyToyStart", &BabyMischief::OnQuestSortBabyToyStart);
    f.Method("CheckDoneRemainSteps", &BabyMischief::CheckDoneRemainSteps);
    f.Method("CancelMischief", &BabyMischief::CancelMischief);
}

ENGINE_REGISTER(BabyMischief);
