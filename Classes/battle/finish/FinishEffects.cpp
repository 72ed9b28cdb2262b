/*
 * Turns the XML of a finish script into a queue of cues. They keep the order of the document and
 * are not sorted by time, so the file itself has to list them as they should fire.
 */
#include "battle/finish/FinishEffects.h"

#include <pugixml.hpp>

std::optional<FinishEffects> FinishEffects::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;

    const pugi::xml_node root = document.child("finish");
    FinishEffects script(root.child_value("finish_name"), root.child("finish_time").text().as_int());
    for (const pugi::xml_node effect : root.child("effects").children("effect")) {
        const auto whole = [effect](const char* name) { return effect.child(name).text().as_int(); };
        const auto real = [effect](const char* name) { return effect.child(name).text().as_float(); };

        const auto flag = static_cast<FinishEffect::Flag>(whole("effect_flag"));
        // A missing number reads as 0, which lies below the first kind, so a cue without a flag is
        // dropped here. The check also keeps values that have no enumerator out of the player's
        // switch.
        if (flag < FinishEffect::Flag::VictimParticles || flag > FinishEffect::Flag::BlackOut) continue;
        script.addFinishEffect({
            .flag = flag,
            .name = effect.child_value("effect_name"),
            .position = {static_cast<float>(whole("effect_position_x")),
                         static_cast<float>(whole("effect_position_y"))},
            .time = real("effect_time"),
            .scale = real("effect_scale"),
            .zOrder = whole("z_order"),
            .count = whole("effect_count"),
            .width = whole("effect_width"),
            .height = whole("effect_height"),
            .speed = real("effect_speed"),
        });
    }
    return script;
}
