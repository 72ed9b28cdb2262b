"""The versus screen, the league badges and trophies, the rankings and the player profile."""
from kit import (BLUE, BONE, GREEN, INK, PALE, PURPLE, RED, SLATE, STEEL, STONE, WHITE, WOOD, YELLOW, at, box, button,
                 button_pair, centred, clipped, cord, darker, effects, flat, gauge_bar, gauge_track, glow, gradient,
                 headline, hue_of, icons, inked, line, localized, mirrored, oval, panel, picture, pill, polygon, rect,
                 ribbon, rivet, round_button, scenery, solid, well)

ROOM, LIST, RANKING, PROFILE = "ui_battlewaitingroom_scene", "ui_league_list", "ui_contest_popup", "ui_player_popup"
BRONZE, PLATINUM, NIGHT = hue_of("#c47a45"), hue_of("#6fd6c4"), hue_of("#232a44")
# Metal, stars, and the name in English and Chinese; there are no Korean badges.
LEAGUES = ((BRONZE, 1, "Bronze 1", "青銅 1"), (BRONZE, 2, "Bronze 2", "青銅 2"), (STEEL, 1, "Silver 1", "白銀 1"),
           (STEEL, 2, "Silver 2", "白銀 2"), (YELLOW, 1, "Gold 1", "黃金 1"), (YELLOW, 2, "Gold 2", "黃金 2"),
           (PLATINUM, 3, "Platinum", "白金"), (BLUE, 3, "Dia", "鑽石"), (PURPLE, 3, "Zombie King", "殭屍王"),
           (RED, 3, "Zombie God", "殭屍神"))
SHIELD = "M0 -104Q44 -76 92 -78C98 20 66 76 0 108C-66 76 -98 20 -92 -78Q-44 -76 0 -104Z"
WING = "M70 -50Q120 -110 168 -84Q146 -62 164 -32Q132 -34 138 2Q110 -8 104 34Q88 16 66 28Z"


def crest(league):
    """About 340 wide. Higher leagues add swords, then wings, then a crown."""
    metal, stars = LEAGUES[league - 1][:2]
    swords = mirrored(at(0, 0, icons.sword(), 0, 4.1)) if league >= 3 else mirrored(at(0, 0, icons.bone(), 45, 4.2))
    face = icons.zombie_head() if league >= 9 else icons.skull()
    return (mirrored(solid(WING, metal, 8, 6)) * (league >= 5) + swords + solid(SHIELD, metal, 12, 7)
            + at(0, 0, inked(SHIELD, SLATE.shade, 6), scale=.76) + at(0, -12, face, scale=1.7)
            + "".join(at(34 * (i - (stars - 1) / 2), 54, icons.star(metal), scale=.52) for i in range(stars))
            + at(0, -118, icons.crown(), scale=1.5) * (league >= 8))


def badge(league, name):
    metal = LEAGUES[league - 1][0]
    return (glow(175, 165, 170, metal[0], .45) + at(175, 165, effects.sunburst(165, metal[0], 14, .5) + crest(league))
            + ribbon(25, 272, 300, 72, WOOD, name, 42))


# The seven metals of the leagues, from bronze to the zombie god's red; a trophy is cast in each.
METALS = tuple(dict.fromkeys(metal for metal, *_ in LEAGUES))
CUP = "M-50 -62H50C52 -4 26 20 0 20C-26 20 -52 -4 -50 -62Z"


def trophy(tier):
    """About 150 x 170, centred. Like the crests, higher metals add stars, wings, a crown and a zombie's face."""
    metal = METALS[tier]
    wings = mirrored(at(-12, -30, solid(WING, metal, 6, 5), -10, .7)) if tier >= 2 else ""
    handles = mirrored(cord("M44 -48Q74 -50 70 -22Q66 -4 38 0", 9, metal[1], 4))
    face = icons.zombie_head() if tier >= 5 else icons.skull()
    stars = min(3, 1 + (tier + 1) // 2)
    gems = "".join(at(22 * (i - (stars - 1) / 2), 63, icons.star(metal), scale=.32) for i in range(stars))
    return (wings + handles + solid(box(-11, 16, 22, 30, 4), metal, 4, 5)
            + solid(box(-46, 42, 92, 38, 8), WOOD, 6, 5) + solid(box(-36, 50, 72, 26, 5), darker(WOOD, .35), 3, 3)
            + gems + solid(CUP, metal, 10, 6) + solid(box(-56, -70, 112, 16, 7), metal, 4, 5)
            + line("M-34 -44Q-34 -14 -16 2", 5, WHITE, .55) + at(0, -26, face, scale=.9)
            + at(0, -94, icons.crown(), scale=1.1) * (tier >= 4))


def trophy_button(tier, pressed):
    """Sinks and shrinks a little when pressed, as the chests of this screen do."""
    metal = METALS[tier]
    return glow(0, 4, 70, metal[0], .4) + at(0, 14 + 3 * pressed, trophy(tier), 0, .74 - .05 * pressed)


def niche():
    """The stone frame that a trophy stands in."""
    hollow = "M-58 78V-28C-58 -96 58 -96 58 -28V78Z"
    light = glow(0, -10, 80, PURPLE.base, .5) + at(0, -20, effects.sunburst(90, STONE.light, 10, .35))
    return (solid("M-72 86V-30C-72 -114 72 -114 72 -30V86Z", STONE, 9, 6) + flat(hollow, SLATE.shade)
            + clipped(hollow, light)
            + line(hollow, 5) + solid(box(-82, 70, 164, 22, 8), darker(STONE, .2), 5)
            + line("M52 -62l-9 7l3 9M-60 30l8 6", 3))


def reward_plate():
    """The season's reward: a chest in its socket, and a field for what it holds."""
    return (panel(0, 0, 480, 130, STONE, 24) + well(118, 16, 346, 90, radius=18)
            + solid(oval(62, 58, 44), SLATE, 6, 5) + glow(62, 58, 40, YELLOW.light, .45)
            + at(62, 60, icons.chest(), scale=1.05))


def arena():
    ring = oval(360, 720, 300, 62)
    braziers = "".join(at(x, 700, glow(0, -150, 110, YELLOW.base, .45) + solid(box(-24, -110, 48, 120, 8), STONE)
                          + at(0, -156, icons.flame(), scale=1.5) + solid(box(-40, -126, 80, 28, 10), STEEL, 5))
                       for x in (70, 650))
    return (scenery.graveyard(720, 1280, 640, moon_at=(560, 210, 70), seed=8) + at(0, 22, solid(ring, SLATE))
            + solid(ring, STONE, 12) + line(oval(360, 718, 236, 42), 4, STONE.shade) + braziers + scenery.vignette(720, 1280))


def start_button(pressed):
    """A yellow key under a skull and crossed swords; the game writes the caption on the key."""
    return (at(180, 72 + 6 * pressed, mirrored(at(0, 0, icons.sword(), 12, 2.1)) + at(0, 6, icons.skull(), scale=1.35))
            + button(10, 108, 340, 128, YELLOW, pressed=pressed))


def frame_strip(y, height):
    return panel(-20, y, 760, height, STONE, 4, 6, 5) + "".join(rivet(x, y + height / 2, 4) for x in range(40, 720, 128))


def bricks(height):
    rows = "".join(line(f"M0 {y}H720" + "".join(f"M{x} {y}v46" for x in range(60 * (y // 46 % 2), 720, 120)), 3, SLATE.shade)
                   for y in range(0, height, 46))
    return rect(0, 0, 720, height, SLATE.base) + rows


def tab(hue, height):
    return panel(0, 0, 300, height + 30, hue, 24)


def waiting_room():
    yield picture(f"{ROOM}/contest_bg.jpg", 720, 1280, arena())
    yield picture(f"{ROOM}/league_info_bg_small.png", 656, 168, well(0, 0, 656, 168, radius=28))
    yield from button_pair(f"{ROOM}/league_info_button", 316, 152,
                           lambda pressed: panel(0, 0, 316, 152, SLATE if pressed else STONE, 24))
    yield centred(f"{ROOM}/league_point_icon.png", 100, 100, icons.trophy(), scale=1.45)
    yield picture(f"{ROOM}/league_chest_track.png", 273, 41, gauge_track(0, 0, 273, 41))
    yield picture(f"{ROOM}/league_chest_progress.png", 32, 41, gauge_bar(3, 4, 26, 33, GREEN))
    yield from button_pair("ui_stage_scene/arcade_game_start", 360, 240, start_button)
    yield picture("ui_stage_scene/arcade_game_start_effect.png", 360, 240,
                  glow(180, 118, 118, YELLOW.light, .8) + at(180, 118, effects.sunburst(118, YELLOW.light)))
    yield centred(f"{ROOM}/league/bronze.png", 180, 160, crest(1), scale=.52)
    chevron = at(0, 0, icons.chevron(), scale=.85)
    yield from button_pair(f"{ROOM}/arrow", 88, 88, lambda pressed: round_button(44, 44, 42, YELLOW, chevron, pressed))
    yield picture(f"{ROOM}/reward_bg.png", 480, 130, reward_plate())
    yield centred(f"{ROOM}/trophy_bg.png", 170, 200, at(0, 4, niche()))
    for tier in range(len(METALS)):
        yield from button_pair(f"{ROOM}/trophy{tier}", 150, 170,
                               lambda pressed, tier=tier: at(75, 85, trophy_button(tier, pressed)))
    for league, (_, _, english, chinese) in enumerate(LEAGUES, 1):
        for language, name in (("en", english), ("cn", chinese)):
            yield picture(f"{ROOM}/league/{language}/league_{league}.png", 350, 350, badge(league, name))


def league_list():
    shade = gradient(box(0, 0, 720, 1280), (0, INK, .8), (.06, INK, 0), (.9, INK, 0), (1, INK, .9))
    yield picture(f"{LIST}/league_list_fade_out.png", 720, 1280, shade)
    yield picture(f"{LIST}/league_list_point_bg.png", 400, 84,
                  pill(0, 0, 400, 84) + at(92, 42, icons.trophy()) + at(172, 42, icons.chevron(YELLOW.base), scale=.7))
    yield picture(f"{LIST}/league_list_line.png", 640, 16, line("M8 8H632", 10) + line("M8 8H632", 4, STONE.light))


def ranking():
    for league in range(len(LEAGUES) + 1):
        emblem = crest(league) if league else solid(SHIELD, STONE, 12, 7)
        yield centred(f"{RANKING}/rank_league_icon_{league}.png", 72, 68, emblem, scale=.21)
    yield picture(f"{RANKING}/ranking_popup_top_frame.png", 720, 140, bricks(140) + frame_strip(112, 28))
    yield picture(f"{RANKING}/contest_popup_bottom_frame.png", 720, 190, bricks(190) + frame_strip(0, 28))
    yield picture(f"{RANKING}/ranking_popup_title.png", 420, 116,
                  ribbon(0, 22, 420, 84) + mirrored_about(210, at(96, 62, icons.star(), 12, .8)) + at(210, 56, icons.trophy(), scale=1.6))
    yield picture(f"{RANKING}/contest_popup_list_bg.png", 60, 60, rect(0, 0, 60, 60, SLATE.shade))
    yield picture(f"{RANKING}/contest_popup_tab_off.png", 300, 84, tab(SLATE, 84))
    yield picture(f"{RANKING}/contest_popup_tab_on.png", 300, 98, tab(PURPLE, 98))
    yield picture(f"{RANKING}/contest_popup_ranking_line.png", 660, 40,
                  line("M6 20H290M370 20H654", 4, STONE.base) + at(330, 20, icons.bone(STONE), scale=.9))
    for name, hue in (("bg", STONE), ("my_bg", hue_of("#3c8f6a"))):
        yield picture(f"{RANKING}/rank_content_{name}.png", 102, 104, panel(0, 0, 102, 104, hue, 15, 6, 5))
    yield picture(f"{RANKING}/rank_content_rank_box.png", 73, 29, flat(box(0, 0, 73, 29, 6), INK, .8))
    for name, hue, tip in (("up", GREEN, -1), ("down", RED, 1)):
        yield picture(f"{RANKING}/rank_content_{name}_bg.png", 56, 30, inked(box(1, 1, 54, 28, 5), hue.shade, 2))
        yield centred(f"{RANKING}/rank_content_{name}_arrow.png", 14, 14,
                      flat(polygon([(0, 6 * tip), (7, -5 * tip), (-7, -5 * tip)]), BONE))
    yield picture(f"{RANKING}/character_icon_mask.png", 80, 80, flat(box(0, 0, 80, 80, 14), WHITE))
    yield picture(f"{RANKING}/league_rank_content_point_box.png", 150, 54, pill(0, 0, 150, 54))
    yield centred(f"{RANKING}/league_ranking_trophy_icon.png", 46, 46, icons.trophy(), scale=.66)


def mirrored_about(x, body):
    return at(x, 0, mirrored(body))


def profile():
    for league, (metal, *_) in enumerate(LEAGUES, 1):
        sky = (scenery.DUSK[0], SLATE.base, metal[2], metal[1])
        yield picture(f"{PROFILE}/player_popup_character_info_bg_{league}.jpg", 720, 488,
                      scenery.graveyard(720, 488, 360, sky, (580, 170, 96), seed=league))
    yield picture(f"{PROFILE}/player_popup_title_bg.png", 460, 96, ribbon(0, 4, 460, 80))
    yield picture(f"{PROFILE}/player_popup_frame.png", 720, 30, rect(0, 0, 720, 30, INK) + frame_strip(0, 30))
    yield picture(f"{PROFILE}/player_popup_character_stand.png", 290, 120,
                  solid("M26 40V130H274V40Z", STONE) + solid(oval(150, 40, 128, 32), PALE, 8))
    yield picture(f"{PROFILE}/player_popup_content_box.png", 57, 56, well(0, 0, 57, 56, darker(NIGHT, .45), 10))
    yield picture(f"{PROFILE}/player_popup_user_info_bg.png", 614, 62, panel(0, 0, 614, 62, NIGHT, 14, 5, 4))
    for name, icon, hue, words in (("power", icons.sword(), RED, ("Power", "공격력", "攻擊力")),
                                   ("hp", icons.heart(GREEN), GREEN, ("HP", "체력", "體力"))):
        yield from localized(f"{PROFILE}/player_popup_{name}_text.png", 150, 46,
                             lambda text, icon=icon, hue=hue: at(21, 23, icon, scale=.56) + headline(46, 23, text, 28, hue, "start", 100),
                             **dict(zip(("en", "ko", "cn"), words)))


def assets():
    for group in (waiting_room, league_list, ranking, profile):
        yield from group()
