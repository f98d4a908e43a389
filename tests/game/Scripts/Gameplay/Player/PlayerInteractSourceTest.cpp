/*
 * Scans the text of the hands' header and source for included headers and dynamic_cast targets,
 * and judges each by its path or name. The helpers pull these out with regular expressions. The
 * first test tries the helpers on a table and a made-up sample, so that the second, which runs
 * them over the real sources, can be relied on to notice a match. Since the sources are read at
 * run time, they must lie beside the content directory.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// The hands know the interaction contract and no kind of item: what a use means is the item's
// (IInteractable::TryUse), so a new household object never touches PlayerInteract. Read from the
// sources: of the gameplay folders the hands include only the player's own files, the player's
// animation and the contract, and they cast only to the contract's interfaces.

namespace {

// Whether PlayerInteract may include `path` (as written in its #include).
bool HandsMayInclude(const std::string& path) {
    // The rule limits gameplay headers alone, so UI and engine headers pass here.
    if (!path.starts_with("Scripts/Gameplay/")) return true;
    static const std::vector<std::string> folders = {"Scripts/Gameplay/Player/", "Scripts/Gameplay/Animation/",
                                                     "Scripts/Gameplay/Interact/Interfaces/"};
    static const std::vector<std::string> files = {"Scripts/Gameplay/Interact/InteractData.h",
                                                   "Scripts/Gameplay/Interact/InteractEnums.h",
                                                   "Scripts/Gameplay/Interact/InteractableCollider.h"};
    for (const std::string& folder : folders) {
        // The search for a further slash starts just behind the folder's own, so only files
        // directly in the folder pass: Interfaces/IPickable.h does, Interfaces/Kitchen/Kettle.h
        // does not.
        if (path.starts_with(folder) && path.find('/', folder.size()) == std::string::npos) return true;
    }
    for (const std::string& file : files) {
        if (path == file) return true;
    }
    return false;
}

// The quoted includes of a source text.
std::vector<std::string> Includes(const std::string& text) {
    // The multiline flag lets ^ match at the start of each line, not just of the text. The pattern
    // itself contains a bracket followed by a quote, which would end a plain raw string, hence the
    // re delimiter.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re", std::regex::multiline);
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), include); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

// The types a source text dynamic_casts to.
std::vector<std::string> CastTargets(const std::string& text) {
    // The name ends before the star and a leading const is left out, so dynamic_cast<const
    // IViewable*> gives IViewable.
    static const std::regex cast(R"(dynamic_cast<\s*(?:const\s+)?([A-Za-z_:]+))");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), cast); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

// The contract's interfaces are named I + a capital (IViewable, IPickable).
bool IsInterfaceName(const std::string& name) {
    return name.size() > 1 && name[0] == 'I' && std::isupper(static_cast<unsigned char>(name[1]));
}

std::string ReadSource(const std::string& relative) {
    // The sources are found from the content directory: up to its parent, then down into src/game.
    const std::filesystem::path path = std::filesystem::path(HEARTH_CONTENT_DIR).parent_path() / "src/game" / relative;
    std::ifstream in(path);
    // An ASSERT cannot be used in a function that returns a value, so an unreadable file is
    // reported here and the text comes back empty.
    EXPECT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PlayerInteractSourceTest, TheRuleTellsTheContractAndThePlayerFromAnItemKind) {
    // The refused paths cover an item beside the allowed Interact headers, items in deeper
    // folders, a subfolder of Interfaces and another gameplay folder.
    const struct {
        const char* include;
        bool allowed;
    } cases[] = {
        {"Scripts/Gameplay/Interact/Interfaces/IPickable.h", true},
        {"Scripts/Gameplay/Interact/Interfaces/IViewable.h", true},
        {"Scripts/Gameplay/Interact/InteractData.h", true},
        {"Scripts/Gameplay/Interact/InteractableCollider.h", true},
        {"Scripts/Gameplay/Player/PlayerMovement.h", true},
        {"Scripts/Gameplay/Animation/PlayerAnimation.h", true},
        {"Scripts/UI/GUIManager.h", true},
        {"engine/scene/SceneObject.h", true},
        {"Scripts/Gameplay/Interact/SmartPhone.h", false},
        {"Scripts/Gameplay/Interact/Thermometer.h", false},
        {"Scripts/Gameplay/Interact/BasePickableItem.h", false},
        {"Scripts/Gameplay/Interact/InteractItems/Kitchen/EatingTable.h", false},
        {"Scripts/Gameplay/Interact/Human/Baby/BabyMischiefPoint.h", false},
        {"Scripts/Gameplay/Interact/Interfaces/Kitchen/Kettle.h", false},
        {"Scripts/Gameplay/House/HouseManager.h", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HandsMayInclude(c.include), c.allowed) << c.include;
    }
    // Holds an include with odd spacing that must be found, one in angle brackets that must be
    // skipped, and casts with and without const.
    const std::string sample =
        "#include \"Scripts/Gameplay/Interact/Interfaces/IPickable.h\"\n"
        "  #  include \"Scripts/Gameplay/Interact/SmartPhone.h\"\n"
        "#include <vector>\n"
        "if (auto* phone = dynamic_cast<SmartPhone*>(carried)) {}\n"
        "if (auto* view = dynamic_cast<const IViewable*>(old)) {}\n";
    EXPECT_EQ(Includes(sample), (std::vector<std::string>{"Scripts/Gameplay/Interact/Interfaces/IPickable.h",
                                                          "Scripts/Gameplay/Interact/SmartPhone.h"}));
    EXPECT_EQ(CastTargets(sample), (std::vector<std::string>{"SmartPhone", "IViewable"}));
    EXPECT_FALSE(IsInterfaceName("SmartPhone"));
    EXPECT_FALSE(IsInterfaceName("Item"));
    EXPECT_TRUE(IsInterfaceName("IViewable"));
}

TEST(PlayerInteractSourceTest, TheHandsIncludeNoItemKindAndCastOnlyToTheContract) {
    for (const char* file :
         {"Scripts/Gameplay/Player/PlayerInteract.h", "Scripts/Gameplay/Player/PlayerInteract.cpp"}) {
        SCOPED_TRACE(file);
        const std::string text = ReadSource(file);
        const std::vector<std::string> includes = Includes(text);
        // With no includes found, the first loop below would pass without having checked a single
        // line.
        EXPECT_FALSE(includes.empty());
        for (const std::string& include : includes) EXPECT_TRUE(HandsMayInclude(include)) << include;
        for (const std::string& type : CastTargets(text)) EXPECT_TRUE(IsInterfaceName(type)) << type;
    }
}

}  // namespace
