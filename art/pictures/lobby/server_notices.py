"""The notice posters that the game server hands out. The game keeps a poster for good, so a redrawn one needs a new
number in data/server/notices.json."""
from fighters import figure
from fighters.motion import poses
from kit import (BLUE, GREEN, ICE, MOONLIGHT, PURPLE, RED, YELLOW, at, button, effects, glow, headline, icons, label,
                 localized, panel, ribbon, scenery, slot)

FOLDER = "server/notices"
WIDTH, HEIGHT = 600, 924
MIDDLE = WIDTH / 2


def poster(scene, texts, hue):
    """The title, the slab and the button that every poster lays over its scene."""
    title, strapline, pitch, call = texts
    return (scene + scenery.vignette(WIDTH, HEIGHT, .45)
            + headline(MIDDLE, 78, title, 80, YELLOW, max_width=550)
            + ribbon(80, 136, 440, 64, hue) + label(MIDDLE, 161, strapline, 30, max_width=316)
            + panel(24, 664, 552, 236) + label(MIDDLE, 728, pitch, 32, max_width=500)
            + button(140, 790, 320, 84, GREEN, call, size=38))


def weekly_hunt(texts):
    prizes = (at(0, 0, icons.coin(), scale=1.15), at(0, 0, icons.cross(), scale=1.15),
              at(0, 0, figure.fitted(figure.weapon("ninjaspear"), 124), turn=30))
    scene = (scenery.graveyard(WIDTH, HEIGHT, 540, moon_at=(200, 340, 104))
             + at(222, 640, figure.fighter("ninja", pose=poses.CHEER), scale=.98))
    for row, (prize, hue) in enumerate(zip(prizes, (YELLOW, BLUE, PURPLE))):
        top = 244 + row * 134
        scene += glow(488, top + 58, 96, hue.base, .45) + slot(430, top, 116, hue) + at(488, top + 58, prize, turn=12)
    return poster(scene, texts, RED)


def limited_skins(texts):
    scene = (scenery.graveyard(WIDTH, HEIGHT, 540, seed=8)
             + at(MIDDLE, 430, effects.sunburst(380, MOONLIGHT, opacity=.4))
             + glow(150, 460, 220, RED.base, .6) + glow(450, 460, 220, ICE.shade, .7)
             + at(128, 640, figure.fighter("samurai", skin=10801), scale=.88)
             + at(478, 640, figure.fighter("witch", skin=10201), scale=.88, flip=True))
    for x, y, radius in ((52, 262, 16), (300, 250, 20), (556, 280, 15), (286, 336, 10)):
        scene += effects.sparkle(x, y, radius)
    return poster(scene, texts, PURPLE)


def assets():
    yield from localized(
        f"{FOLDER}/weekly_hunt.jpg", WIDTH, HEIGHT, weekly_hunt,
        en=("Weekly Hunt", "Prizes every week", "Fight, win and finish for\ngold, crosses and a rare weapon!",
            "See missions"),
        ko=("주간 사냥", "매주 새로운 보상", "싸우고 이기고 끝장내서\n골드와 희귀 무기를 받으세요!", "미션 보기"),
        cn=("每週狩獵", "每週都有新獎勵", "戰鬥、獲勝、施展終結技\n贏取金幣與稀有武器！", "查看任務"),
        ja=("週間ハント", "毎週もらえる報酬", "戦って、勝って、とどめを刺して\nゴールドとレア武器をゲット！", "ミッションへ"))
    yield from localized(
        f"{FOLDER}/limited_skins.jpg", WIDTH, HEIGHT, limited_skins,
        en=("Limited Skins", "Fire meets frost", "Collect all four parts\nand the skin is yours!", "Take a look"),
        ko=("한정 스킨", "불꽃과 서리의 대결", "장비 4개를 모두 모으면\n스킨을 드립니다!", "보러 가기"),
        cn=("限定造型", "烈焰對決冰霜", "集齊四件裝備\n造型就是你的！", "前往查看"),
        ja=("限定スキン", "炎と氷の対決", "4つの装備を集めて\nスキンを手に入れよう！", "見に行く"))
