// The pictures of each screen.

#include <fmt/format.h>

#include <initializer_list>

#include "core/player/UserInfo.h"
#include "core/resources/ResourcesManager.h"

namespace {

using Names = std::initializer_list<std::string_view>;

/// Builds a list folder by folder. A name without an extension is a PNG.
class PathList {
public:
    // The folder holds for all names added after it, until the next call of in; names already in
    // the list keep theirs.
    PathList& in(std::string_view folder) {
        folder_ = folder;
        return *this;
    }
    PathList& add(Names names) {
        for (const std::string_view name : names) paths_.push_back(folder_ + "/" + withExtension(name));
        return *this;
    }
    // The language is read while the list is built, so lists built before and after a language
    // change name different files. In Korean, "wins_bg" in "ui_gameloding_img" becomes
    // "ui_gameloding_img/ko/wins_bg.png".
    PathList& localized(Names names) {
        for (const std::string_view name : names) {
            // The extension is added first because setSprite puts the file name into the path as
            // it is.
            paths_.push_back(ResourcesManager::setSprite(withExtension(name), folder_));
        }
        return *this;
    }
    // Both ends are included: "smoke_fx_{:02}" from 1 to 5 gives smoke_fx_01 to smoke_fx_05. If
    // first is greater than last, nothing is added.
    PathList& numbered(fmt::format_string<int&> pattern, int first, int last) {
        for (int number = first; number <= last; ++number) add({fmt::format(pattern, number)});
        // The view passed to add points into a temporary string. That holds because add copies the
        // name into a new path before the statement ends.
        return *this;
    }
    /// Every stem with every ending.
    PathList& combined(Names stems, Names endings) {
        for (const std::string_view stem : stems) {
            // An empty ending adds the stem itself. The endings run fastest, so all the variants
            // of one stem stand together in the list.
            for (const std::string_view ending : endings) add({std::string(stem).append(ending)});
        }
        return *this;
    }
    // Two pictures for each stem: "arrow" gives arrow_n and arrow_p.
    PathList& buttons(Names stems) { return combined(stems, {"_n", "_p"}); }
    // Takes a complete path: neither the current folder nor an extension is added.
    PathList& path(std::string path) {
        paths_.push_back(std::move(path));
        return *this;
    }

    // Moves the paths out, so it has to be the last call on a list.
    ResourcesManager::Paths take() { return std::move(paths_); }

private:
    static std::string withExtension(std::string_view name) {
        // A dot anywhere in the name counts as an extension, so "bg.jpg" stays as it is, and a PNG
        // whose name contains another dot would need its ".png" written out.
        return std::string(name).append(name.find('.') == std::string_view::npos ? ".png" : "");
    }

    // An owned copy, so the list does not depend on how long the caller's view stays valid.
    std::string folder_;
    ResourcesManager::Paths paths_;
};

// Adds 67 of the battle's 158 pictures. A name added or removed here or in addBattleEffects has to
// be matched in ResourcesManager::kGameResourceCount, or the gauge on the login screen counts to
// the wrong total.
void addBattleScreen(PathList& list) {
    list.in("ui_gameloding_img").add({"enemy_name_bg", "enemybox", "gameloading_bg.jpg"});
    list.localized({"gameLoding_vs", "wins_bg"}).add({"my_name_bg", "mybox", "tip_bg", "wait_light_s", "wait_light"});

    list.in("ui_game_scene").add({"bg_top_cemetery", "bg_middle", "bg_bottom", "bg_bottom_line", "dim"});
    list.add({"combo_number", "gametime_number", "healthpoint_panel", "healthpoint_bg", "healthpoint_mono"});
    list.add({"hp_blood_fx", "finish_background", "game_tutorial_point", "game_tutorial_hand"});
    list.numbered("ready_{}", 1, 3).add({"warning", "shuffle_image"});
    list.localized({"combo_text", "draw_text", "finish_text", "finish_it", "lose_text", "ready_fight", "win_text"});
    list.localized({"timeover_text", "shuffle_text", "warning_caution"});
    list.localized({"button_finish_skip_n", "button_finish_skip_p"});

    list.in("finish_input").buttons({"button_a", "button_b", "button_c"});
    // The empty ending stands for finish_input_board.png itself, beside its two variants.
    list.combined({"finish_input_board"}, {"", "_command_box", "_set"});
    list.combined({"finish_input_time"}, {"_bar_bg", "_bg", "_gage"});
    list.combined({"finish_set", "finish_weapon"}, {"_effect_background", "_effect_line", "_text_bg"});
    list.combined({"input_"}, {"a", "b", "c", "o", "x"});
    list.localized({"finish_set_text", "finish_weapon_text", "finish_input_board_text"});
}

// Adds the other 91 pictures of the battle, none of them dependent on the language.
void addBattleEffects(PathList& list) {
    list.in("game_effect").combined({"attackStack_blade"}, {"_item_big", "_item", ""}).add({"black_out"});

    // Five colours with four endings make 20 pictures, the plain block among them through the
    // empty ending.
    list.in("gameBlock").combined({"red", "green", "blue", "yellow", "purple"}, {"", "_touch", "_down", "_pop"});
    list.numbered("block_pop_{}", 3, 5);
    list.numbered("block_pop_item_get_{}", 1, 3).numbered("block_pop_item_get_particle_{}", 1, 3);
    list.numbered("block_pop_item_use_{}", 1, 3).numbered("block_pop_item_use_particle_{}", 1, 3);
    list.add({"itembox", "itembox_touch", "pop_wave_effect"});

    list.in("hit_effect").add({"slash01", "hit01", "blood01", "blood02"});

    list.in("item_effect").add({"electric_dim", "electric_fx", "electric_hit_loop", "electric_hit", "heal_hit"});
    list.add({"ice_fx_new", "mirror_hit_loop", "mirror_hit"}).numbered("smoke_fx_{:02}", 1, 5);
    list.add({"smoke_hit_loop", "smoke_hit", "freeze_hit", "freeze_hit_loop"});
    list.in("item_effect/fire").numbered("fire1_{:02}", 1, 13);

    // Five items at three levels make 15 pictures; a new item here adds three to the total.
    list.in("itemBlock").combined({"electric", "freeze", "heal", "mirror", "smoke"}, {"_lv1", "_lv2", "_lv3"});
}

}  // namespace

// The order of this list is the order in which the pictures are queued for loading. Its length, 67
// + 91 = 158, is the same in each language, because localized changes the path and not the number
// of names.
ResourcesManager::Paths ResourcesManager::getGameResources() {
    PathList list;
    addBattleScreen(list);
    addBattleEffects(list);
    return list.take();
}

ResourcesManager::Paths ResourcesManager::getLoginResources() {
    PathList list;
    list.in("ui_login_scene").numbered("data_loading_progress_{:02}", 1, 9).numbered("data_loading_skull_{:02}", 1, 4);
    list.add({"login_china_game_info_text"});
    list.in("ui_login_scene/ani").add({"bg.jpg", "title", "title_bg", "blood", "grave", "hand"});
    list.add({"loading_bg", "loading_cursor", "loading_gage"});
    // The folder is set back first; otherwise the localized names would be looked up below
    // "ui_login_scene/ani".
    return list.in("ui_login_scene").localized({"guest_login_btn", "loading_text"}).take();
}

ResourcesManager::Paths ResourcesManager::getMainResources() {
    PathList list;
    list.in("ui_main_scene").add({"main_bg.jpg"}).buttons({"btn_plus", "icon_id_info"});
    list.add({"main_scene_bg.jpg", "main_bg_fire", "main_vs", "main_vs_on", "lock_vs_mode"});
    list.add({"pillar_00", "pillar_01", "zombie_shadow"});
    // Both folders are listed outright instead of through localized, so these 32 button pictures
    // are in the list whatever the host's language is.
    for (const std::string_view folder : {"ui_main_scene/en", "ui_main_scene/ko"}) {
        list.in(folder).buttons({"btn_friends", "btn_mail", "btn_mission", "btn_option", "btn_shop",
                                 "btn_show_character", "btn_single", "btn_vs"});
    }
    return list.take();
}

ResourcesManager::Paths ResourcesManager::getShopSceneResources() {
    PathList list;
    list.in("ui_shop_scene").add({"shop_bg_gradation", "shop_tab_gold_on", "shop_tab_gold_off", "shop_tab_item_on"});
    list.add({"shop_item_box", "shop_item_box_dim", "shop_line", "shop_money_cross", "shop_money_gold"});
    list.add({"shop_popup_top", "shop_sub_title_bg", "shop_title_character"});
    list.combined({"shop_content_package_"}, {"discount_line", "label_red", "lebel_purple", "sale_bg"});
    list.combined({"shop_first_"}, {"bg", "bonus_bg", "limited_bg", "plus", "price_bg", "reward_zombie", "x"});
    list.combined({"shop_package_detail_"}, {"icon_cross", "icon_gold", "icon_heart", "line", "line_short"});
    list.buttons({"shop_first_button", "shop_package_detail_btn_buy"});
    list.combined({"vip_"}, {"bubble", "gage_bg", "gage_black", "gage_green", "reward_point", "reward_point_green"});
    return list.take();
}

ResourcesManager::Paths ResourcesManager::getZombieSetResources() {
    PathList list;
    list.in("ui_zombieset_scene").add({"zombieset_bg.jpg", "empty", "upgrade_price", "avatar_skill_bg"});
    list.combined({"avatar_fatality_"}, {"bg", "icon_set_off", "icon_set_on", "icon_weapon_on"});
    list.numbered("fatality_icon_{}", 1, 3).add({"fatality_icon_none"});
    list.localized({"avatar_power_bg", "upgrade_success", "zombie_setting_shop_n", "zombie_setting_shop_p"});

    list.in("ui_zombieset_scene/inventory").add({"bg", "line", "char_bg", "char_lock", "char_upgrade"});
    list.combined({"char_rank_"}, {"c", "b", "a", "s"}).add({"choice_n", "choice_y", "item_slot_count_temp"});
    list.combined({"item_count_"}, {"arrow_more", "arrow_upgrade", "gage_bg", "gage_more", "gage_upgrade"});
    list.buttons({"tab_head", "tab_upper", "tab_lower", "tab_weapon", "tab_set"}).add({"item_count_gage_max"});

    // This part of the list follows the inventory at the time of the call, so the inventory has to
    // be filled beforehand. Two calls give the same list only if the parts have not changed in
    // between, which matters when one list is used to load and another to remove.
    const PartList& parts = UserInfo::getInstance().getInven();
    // The parts give complete paths, hence path and not add. Each part adds two entries, one in
    // each loop.
    for (const auto& part : parts) list.path(part->getFileNameGetItem());
    for (const auto& part : parts) list.path(part->getFileNameIcon());

    list.in("ui_zombieset_scene/skill").add({"electric", "freeze", "smoke", "heal", "shield", "mirror", "combo"});
    list.add({"increase", "item_resistance"}).combined({"rank_"}, {"c", "b", "a", "s"});
    return list.take();
}

ResourcesManager::Paths ResourcesManager::getArcadeModeResources() {
    PathList list;
    // The first pattern carries its own extension and gives arcade_bg_1.jpg to arcade_bg_16.jpg;
    // the second has no dot and gets ".png". A further stage picture needs both upper limits
    // raised.
    list.in("ui_stage_scene").numbered("arcade_bg_{}.jpg", 1, 16).numbered("character_{}", 1, 16);
    list.combined({"boss_lock", "character_lock"}, {"", "_bg", "_center"});
    // Here the endings are digits: two stems with four links each make eight pictures.
    list.combined({"boss_lock_chain_", "character_lock_chain_"}, {"1", "2", "3", "4"});
    list.add({"boss_bg", "boss_choice", "boss_clear", "character_normal", "stage_clear", "tutorial_icon", "chain"});
    list.add({"arcade_character_choice", "arcade_character_select_silhouette", "arcade_game_start_effect"});
    list.add({"arcade_top_comment_box", "message_bubble", "new_challenger_dim"});
    list.buttons({"arcade_game_start", "arrow_prev", "arrow_next"});
    return list.localized({"new_challenger"}).take();
}

ResourcesManager::Paths ResourcesManager::getBattleWaitResources() {
    PathList list;
    list.in("ui_battlewaitingroom_scene").buttons({"arrow"}).add({"bg.jpg", "reward_bg", "trophy_bg"});
    // Seven stems give 14 pictures, from trophy0_n to trophy6_p.
    return list.buttons({"trophy0", "trophy1", "trophy2", "trophy3", "trophy4", "trophy5", "trophy6"}).take();
}

ResourcesManager::Paths ResourcesManager::getGameResultResources() {
    PathList list;
    // The background lies in the folder of another screen, so it is given as a complete path
    // before the folder for the remaining names is set.
    list.path("ui_signup/bg.jpg").in("ui_gameresult_scene");
    list.add({"result_blood", "result_coin_ani", "result_coin_bg", "result_info_box_1", "result_info_box_2"});
    list.localized({"result_draw_text", "result_lose_text"}).add({"result_num", "result_win_fx"});
    return list.localized({"result_win_text", "result_wins_text", "result_league_point_text"}).take();
}

ResourcesManager::Paths ResourcesManager::getNickSetResources() {
    // The whole chain works on a temporary list. That is sound because take moves the paths into
    // the returned value before the temporary is destroyed.
    return PathList().in("ui_signup").add({"bg.jpg"}).buttons({"btn_ok", "btn_select"}).add({"input_box"}).take();
}
