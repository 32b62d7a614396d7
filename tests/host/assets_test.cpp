/*
 * Walks the resource paths by file extension and runs a loading check on each match: scenes are
 * read, other XML assets are loaded as objects, and SVG sprites must draw something. Config tables
 * are fetched by type instead and must hold rows. The checks run one by one under Guarded, so one
 * bad file does not hide the next.
 */
#include "app/config/battle_tables.h"
#include "app/config/config_manager.h"
#include "app/config/reward_tables.h"
#include "app/config/shop_tables.h"
#include "engine/assets/object_reader.h"
#include "engine/assets/resources.h"
#include "engine/assets/xml_library.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "host/types.h"
#include "support/engine_test.h"

namespace fendrake {
namespace {

using namespace GameConfig;

/// Loads all that the game ships, so that a slip in a data file is found here and not by a player.
class EveryAsset : public EngineTest {
protected:
    EveryAsset() { RegisterGameTypes(TypeRegistry::Current()); }

    /// A fault is logged, which fails the test once all the files have been tried.
    static void ForEach(std::string_view extension, const std::function<void(const std::string&)>& check) {
        int count = 0;
        for (const std::string& path : Resources::List("")) {
            // The listed paths carry no extension, so it is added to ask for the file; a path that
            // has no such file is passed over.
            if (Resources::FindFile(fmt::format("{}{}", path, extension))) {
                ++count;
                Guarded([&] { check(path); });
            }
        }
        // A wrong extension or an empty listing would otherwise pass with nothing checked.
        EXPECT_GT(count, 0);
    }

    template <class... Tables>
    static void ExpectRowsIn() {
        for (const ClassType* table : {&ClassOf<Tables>()...}) {
            Guarded([&] { EXPECT_GT(ConfigManager::Instance().GetConfig(*table)->Count(), 0) << table->name; });
        }
        // Ties the list to the folder: a table put into Configs and left out of the test makes the
        // counts differ.
        EXPECT_EQ(Resources::List("Configs").size(), sizeof...(Tables));
    }
};

TEST_F(EveryAsset, ScenesTemplatesAndDataAssetsLoad) {
    ForEach(".xml", [](const std::string& path) {
        constexpr std::string_view kScenes = "Scenes/";
        if (path.starts_with(kScenes)) {
            // The folder is cut off, so "Scenes/Home" is handed on as "Home".
            ReadScene(path.substr(kScenes.size()));
        } else if (!PerEngine<XmlLibrary>().NeedsArguments(path)) {
            EXPECT_TRUE(Resources::Load<Object>(path)) << path;
        }
    });
}

TEST_F(EveryAsset, TablesLoad) {
    ExpectRowsIn<AvatarInfoCfg, AvatarTaskInfoCfg, BallSizeCfg, BasicDateCfg, BoostsCfg, BoxValueCfg, BuffVauleCfg,
                 ElemtValueCfg, GuestVauleCfg, LevelCfg, LevelInfoCfg, LevelValueCfg, LotteryCfg, MissionCfg,
                 PropValueCfg, RankCfg, SigninCfg, StoreLevelInfoCfg, TalkInfoCfg, TechnologyValueCfg, UnlockInfoCfg>();
}

TEST_F(EveryAsset, SpritesDrawSomethingAndUseNothingThatTheRasteriserIgnores) {
    ForEach(".svg", [](const std::string& path) {
        const Ref<Sprite> sprite = Resources::Load<Sprite>(path);
        // The tags are left open, so that attributes after the name do not matter.
        for (const char* element : {"<filter", "<mask", "<clipPath", "<use", "<text", "<image"}) {
            EXPECT_EQ(sprite->svg.find(element), std::string::npos) << path << " has " << element;
        }
        // One pixel with some alpha among the 64 by 64 is enough to pass.
        const Bitmap thumbnail = Bitmap::FromSvg(sprite->svg, 64, 64).value_or(Bitmap());
        EXPECT_TRUE(std::ranges::any_of(thumbnail.pixels, &Pixel::a)) << path << " is blank";
    });
}

}  // namespace
}  // namespace fendrake
