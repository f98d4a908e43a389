cmake_minimum_required(VERSION 3.25)

# Shows that cmake/CheckLayers.cmake catches what it should: each case builds a small tree under
# WORK of a few files, each including one header, runs the checker on it and compares the verdict.
# Run as cmake -DCHECKER=<CheckLayers.cmake> -DWORK=<scratch folder> -P cmake/CheckLayersTest.cmake

# files under src, each "file > the header it includes", separated by commas|expected verdict|
# text the checker's report must contain
set(_cases
  # The engine's ladder.
  "engine/runtime/Runtime.h > engine/core/Log.h|holds|"
  "engine/scene/SceneObject.h > engine/scene/Transform.h|holds|"
  "engine/render/gl/Gl.cpp > engine/window/Window.h|holds|"
  "engine/nav/NavMesh.cpp > engine/physics/Collider.h|holds|"
  "engine/core/Time.cpp > engine/runtime/Runtime.h|breaks|runtime is not below core"
  "engine/scene/Component.cpp > engine/content/Content.h|breaks|content is not below scene"
  "engine/content/Content.cpp > engine/platform/Localization.h|breaks|platform is not below content"
  "engine/routine/Routine.cpp > engine/runtime/World.h|breaks|runtime is not below routine"
  "engine/physics/Collider.cpp > engine/render/Camera.h|breaks|render is not below physics"
  "engine/window/Window.cpp > engine/render/gl/Gl.h|breaks|render/gl is not below window"
  "engine/core/Log.cpp > game/Scripts/GameManager.h|breaks|the engine includes only its own headers"
  "engine/core/Log.cpp > Scripts/GameManager.h|breaks|the engine includes only its own headers"
  "engine/widgets/Knob.cpp > engine/core/Log.h|breaks|on no rung of the ladder"
  # The services stand on the engine alone.
  "services/ads/Ads.cpp > services/core/Service.h, services/core/Service.h > engine/core/Log.h|holds|"
  "services/ads/Ads.cpp > Scripts/GameManager.h|breaks|the services include only their own and the engine's"
  "services/ads/Ads.cpp > QuorlinSDK/Scripts/Singleton.h|breaks|never the game's"
  "services/ads/Ads.cpp > Behaviors/Scripts/AgentGoToAction.h|breaks|never the game's"
  # Saved records: neither UI nor gameplay, directly or through another game header.
  "game/Scripts/Data/GameData.h > Scripts/Data/UserLevelData.h, game/Scripts/Data/UserLevelData.h > Scripts/Utils/OrderedDictionary.h|holds|"
  "game/Scripts/Data/Database.cpp > Scripts/GameManager.h, game/Scripts/GameManager.h > Scripts/Data/GameData.h|holds|"
  "game/Scripts/Data/Database.cpp > engine/ui/UiCanvas.h|holds|"
  "game/Scripts/Data/UserLevelData.cpp > Scripts/UI/GUIManager.h|breaks|saved records \\(Scripts/Data\\) never include Scripts/UI and Scripts/Gameplay"
  "game/Scripts/Data/InventoryData.h > Scripts/Gameplay/Player/Player.h|breaks|reaches \"Scripts/Gameplay/Player/Player.h\", but saved records"
  "game/Scripts/Data/Database.cpp > Scripts/GameManager.h, game/Scripts/GameManager.h > Scripts/Quests/QuestManager.h, game/Scripts/Quests/QuestManager.h > Scripts/UI/Panels/PlayScreen.h|breaks|through \"Scripts/GameManager.h\", \"Scripts/Quests/QuestManager.h\", but saved records"
  # Configs: no UI, but gameplay is theirs to name.
  "game/Scripts/Config/PickableItemConfig.h > Scripts/Gameplay/Interact/CarryType.h|holds|"
  "game/Scripts/Config/UiConfig.cpp > Scripts/UI/UiPanelType.h|breaks|configs \\(Scripts/Config\\) never include Scripts/UI"
  "game/Scripts/Config/GameConfig.h > Scripts/Rewards/RewardData.h, game/Scripts/Rewards/RewardData.h > Scripts/UI/Rewards/MoneyTween.h|breaks|through \"Scripts/Rewards/RewardData.h\", but configs"
  # Graph nodes: no UI.
  "game/Behaviors/Scripts/AgentGoToAction.cpp > Scripts/Gameplay/Interact/Human/BaseNPC.h|holds|"
  "game/Behaviors/Scripts/AgentGoToAction.cpp > Scripts/UI/Hud/InteractPanel.h|breaks|graph nodes \\(Behaviors\\) never include Scripts/UI"
  "game/Behaviors/Scripts/AgentGoToAction.cpp > Scripts/Gameplay/Interact/Human/BaseNPC.h, game/Scripts/Gameplay/Interact/Human/BaseNPC.h > Scripts/UI/Indicators/UIIndicatorManager.h|breaks|through \"Scripts/Gameplay/Interact/Human/BaseNPC.h\", but graph nodes"
  # Outside the fenced folders the game may include its UI.
  "game/Scripts/GameManager.cpp > Scripts/UI/GUIManager.h|holds|")

set(_failed 0)
set(_n 0)
foreach(_case IN LISTS _cases)
  string(REPLACE "|" ";" _parts "${_case}")
  list(GET _parts 0 _tree)
  list(GET _parts 1 _expected)
  list(LENGTH _parts _count)
  set(_text "")
  if(_count GREATER 2)
    list(GET _parts 2 _text)
  endif()
  math(EXPR _n "${_n} + 1")
  set(_root "${WORK}/case${_n}")
  file(REMOVE_RECURSE "${_root}")
  # Every case has an engine, a services and a game folder, so the checker finds each one.
  file(WRITE "${_root}/src/engine/core/Object.h" "#pragma once\n")
  file(WRITE "${_root}/src/services/core/Service.h" "#pragma once\n")
  file(WRITE "${_root}/src/game/Scripts/Data/PetType.h" "#pragma once\n")
  string(REPLACE "," ";" _edges "${_tree}")
  foreach(_edge IN LISTS _edges)
    string(REGEX MATCH "^ *([^ ]+) > ([^ ]+) *$" _ok "${_edge}")
    if(NOT _ok)
      message(FATAL_ERROR "case ${_n}: '${_edge}' is not 'file > header'")
    endif()
    file(APPEND "${_root}/src/${CMAKE_MATCH_1}" "#include \"${CMAKE_MATCH_2}\"\n")
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${_root} -P ${CHECKER}
                  RESULT_VARIABLE _result OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(_result EQUAL 0)
    set(_verdict holds)
  else()
    set(_verdict breaks)
  endif()
  if(NOT _verdict STREQUAL _expected)
    message("${_tree}: the check says ${_verdict}, expected ${_expected}\n${_out}${_err}")
    math(EXPR _failed "${_failed} + 1")
  elseif(NOT _text STREQUAL "" AND NOT "${_out}${_err}" MATCHES "${_text}")
    message("${_tree}: the report does not say '${_text}':\n${_out}${_err}")
    math(EXPR _failed "${_failed} + 1")
  endif()
  file(REMOVE_RECURSE "${_root}")
endforeach()

if(_failed GREATER 0)
  message(FATAL_ERROR "${_failed} of ${_n} layer cases went wrong")
endif()
message(STATUS "all ${_n} layer cases gave the expected verdict")
