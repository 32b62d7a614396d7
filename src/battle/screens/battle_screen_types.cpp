/*
 * Hands the battle screens' component types to the type registry, in groups that roughly follow
 * the screens they belong to. The call only adds types and creates no screen. The list names
 * concrete types: BuffChoice, which the two buff selectors share as their base, does not appear.
 */
#include "battle/screens/battle_screen_types.h"

#include "battle/screens/buffs/boss_chest.h"
#include "battle/screens/buffs/buff_strip.h"
#include "battle/screens/buffs/slot_machine.h"
#include "battle/screens/chapters/chapter_view.h"
#include "battle/screens/chapters/choose_view.h"
#include "battle/screens/chapters/tank_store_view.h"
#include "battle/screens/hud/notices.h"
#include "battle/screens/hud/pause_view.h"
#include "battle/screens/hud/progress_displays.h"
#include "battle/screens/hud/ui_volleron.h"
#include "battle/screens/launch/launch_buttons.h"
#include "battle/screens/launch/resume_game_view.h"
#include "battle/screens/results/fail_views.h"
#include "battle/screens/results/revive_view.h"
#include "battle/screens/results/win_views.h"
#include "battle/screens/skills/skill_ring.h"
#include "battle/screens/skills/video_skills.h"
#include "engine/reflect/type_registry.h"

namespace fendrake {

// The using directive lets one list name types of both namespaces: UIVolleronBuff lives in
// fendrake, UIBuffSelector in fendrake::Volleron. A new screen type needs its header above as well
// as a place in one of these calls.
void RegisterBattleScreenTypes(TypeRegistry& registry) {
    using namespace Volleron;
    registry.Add<OpenLinkGame, OpenChangeGame, ModeSelect, ResumeGameView>();
    registry.Add<CenterOnScroll, ChaperScroll, ChapterItem, ChapterView, ScrollPos, ChooseItemView, ChooseView>();
    registry.Add<UIVolleron, LevelProgress, EndlessProgress, ChallengeProgress, UIVolleronPauseView>();
    registry.Add<UIVolleronWaveStartView, UIVolleronBossAriseView, UIVolleronLastBallView>();
    registry.Add<UIBuffSelector, UIBuffScroller, UIBuffSelectableItem, UIBossBuffSelector, UIVolleronBuff,
                 UIBallBuffItem>();
    registry.Add<UISkill, UISkillNew, UISkillItem, SkillSetting, TankSkill, TankSkillItem, TankPool>();
    registry.Add<UIVolleronGiftView, UIVolleronLevelWinView, UIVolleronRestartView>();
    registry.Add<UIVolleronLevelFailView, UIVolleronEndlessFailView>();
    registry.Add<TankStoreItemView, TankStoreView>();
}

}  // namespace fendrake
