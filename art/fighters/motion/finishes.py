"""The finishes. A weapon's is its special attack and one oversized blow; a set's summons something of its own."""
from functools import cache

from fighters import catalogue
from fighters.motion import endings, moves, poses
from fighters.motion.attacks import STYLES, flurry
from fighters.motion.duel import MARK, STAGGER_FRAMES, TARGET, Duel
from fighters.motion.moves import CHEST_X, CHEST_Y
from fighters.motion.timeline import linear, overshoot, slow_down, speed_up

# A last blow's sound, strip and particles.
_CUT = ("slash", "slash", "sparks")
_SMASH = ("slam", "shockwave", "stars")
_BLAST = ("explosion", "explosion", "sparks")
_SPELL = ("magic", "magic", "magic")
_SHOCK = ("zap", "lightning", "electric")
_SPLAT = ("crunch", "splat", "blood")
_HAUNT = ("magic", "magic", "bats")

_WEAPON_FINISHES = {
    "none": (moves.UPPERCUT, _SMASH, endings.launch),
    "ax": (moves.SLAM, _CUT, endings.fall_apart),
    "side": (moves.WHIRL, _HAUNT, endings.behead),
    "magicbong": (moves.CAST, _SPELL, endings.turn_to_frog),
    "ninjaspear": (moves.WINDMILL_RISE, _CUT, endings.launch),
    "glove": (moves.UPPERCUT, _SMASH, endings.home_run),
    "spear": (moves.TWIRL_THRUST, _SPELL, endings.freeze),
    "bat": (moves.WHIRL, _SMASH, endings.home_run),
    "scimitar": (moves.SOMERSAULT, _CUT, endings.behead),
    "toyhammer": (moves.SLAM, ("boing", "shockwave", "confetti"), endings.flatten),
    "knife": (moves.KICK, _SMASH, endings.launch),
    "lumber": (moves.SLAM, _SMASH, endings.bury),
    "sod": (moves.HIGH_THRUST, _SHOCK, endings.scorch),
    "ironman": (moves.BLAST, _BLAST, endings.scorch),
    "kitchenknife": (moves.WINDMILL, _SPLAT, endings.behead),
    "club": (moves.SOMERSAULT, _SMASH, endings.flatten),
    "saw": (moves.GRIND, _SPLAT, endings.fall_apart),
}
_GIANT_WEAPON = 1.6


def _hit_sound(style, frame):
    return f"game/weapon/{style.sound}_{frame % 2 + 1}.{'wav' if style.sound == 'saw' else 'mp3'}"


def weapon_finish(name):
    style, (move, effects, ending) = STYLES[name], _WEAPON_FINISHES[name]
    duel = Duel(style.guard)
    performer = duel.performer.to(6, poses.CROUCHED).to(14, poses.POINT, overshoot).hold(STAGGER_FRAMES)
    flurry(performer, style, STAGGER_FRAMES, TARGET)
    for frame, special_move in style.special.items():
        duel.blow(STAGGER_FRAMES + frame, special_move.flinch, _hit_sound(style, frame))

    performer.then(8, poses.CROUCHED, hop=30, x=30, y=0)
    duel.script.sound(performer.end, "charge").particles(performer.end + 2, "electric", -60, 220, .7)
    performer.then(8, poses.ROAR, overshoot, x=50, weapon_size=_GIANT_WEAPON).tremble(8, x=3)
    frame = performer.end + 20
    moves.strike(performer, move, frame, style.length, TARGET)
    duel.script.sound(frame - 5, "whoosh")
    duel.dread(frame, 22)
    duel.last_blow(frame, *effects)
    ending(duel)
    return duel.celebrate()


def _summon(duel):
    """The performer calls on the night; gives the frame on which it answers."""
    performer = duel.performer.to(8, poses.CROUCHED).to(16, poses.ROAR, overshoot).tremble(20, x=2.5, nod=3)
    performer.flash("lightning", 14, 7, size=4.4, x=10, y=500)
    duel.script.sound(8, "charge").black_out(13, 2).sound(14, "zap").particles(15, "magic", 0, 310).shake(15, 5, 5)
    return performer.end


def _throw(performer, frame, move=moves.CHOP):
    """An empty-handed swing that lets go on `frame`."""
    performer.to(frame - 2, move.wind_up, slow_down, x=0).to(frame, move.impact, speed_up, x=24)


def roll(duel, picture):
    """It lands in front of the performer, who kicks it across."""
    start = _summon(duel)
    ball = duel.performer.prop(picture, start, x=120, y=840, size=1.9).then(10, ease=speed_up, y=94)
    duel.script.sound(ball.end, "slam").shake(ball.end, 0, 10)
    ball.then(8, ease=linear, hop=40).then(14)
    duel.performer.then(10, poses.POINT, x=-30).to(ball.end - 3, moves.KICK.wind_up, x=-45)
    duel.performer.then(3, moves.KICK.impact, speed_up, x=-20).then(5, moves.KICK.follow, slow_down)
    duel.script.sound(ball.end, "whoosh")
    hit = ball.then(7, ease=linear, x=TARGET - 60, turn=-150).end
    ball.then(18, ease=linear, x=TARGET + 420, turn=-620, hop=30)
    duel.dread(hit, 26)
    return hit


def toss(duel, picture):
    """It is lobbed to the victim, who catches it and has a moment to think."""
    start = _summon(duel)
    gift = duel.performer.prop(picture, start, x=100, y=220, size=0).then(8, ease=overshoot, size=1).then(8)
    duel.performer.then(6, poses.CHEER).hold(gift.end - 6)
    _throw(duel.performer, gift.end, moves.RISE)
    duel.script.sound(gift.end, "whoosh")
    caught = gift.then(20, ease=linear, hop=220, x=TARGET - 80, y=140, turn=-720).end
    gift.then(22, ease=speed_up, size=1.5).shiver(caught, gift.end, turn=12)
    duel.script.sound(caught, "boing")
    duel.performer.then(6, moves.RISE.follow).to(caught + 8, poses.COWER | dict(eyes=None), x=-20).hold(gift.end)
    duel.sway_until(caught - 4)
    duel.victim.then(4, poses.SHAMBLE, nod=14, eyes="dizzy").then(8)
    duel.victim.then(3, nod=-8, jaw=1.3, eyes="shocked").hold(gift.end)
    return gift.end


def rain(duel, picture):
    """Small ones bounce off the victim's head before the large one comes down."""
    frame = _summon(duel) + 10
    duel.performer.then(6, poses.POINT, overshoot)
    for side in (1, -1, -1, 1):
        drop = duel.performer.prop(picture, frame - 9, x=TARGET + side * 24, y=800, size=.8)
        drop.to(frame, ease=speed_up, y=290)
        drop.then(14, ease=linear, hop=110, x=TARGET + side * 150, y=60, turn=-side * 200).then(3, opacity=0)
        duel.blow(frame, 2, "boing")
        duel.victim.then(4, poses.GROGGY)
        frame += 9
    frame += 22
    duel.performer.hold(frame - 16).then(8, poses.CHEER)
    _throw(duel.performer, frame)
    giant = duel.performer.prop(picture, frame - 10, x=TARGET, y=900, size=2.7).to(frame, ease=speed_up, y=300)
    giant.then(2, ease=linear, y=150).then(8).then(16, ease=linear, hop=170, x=TARGET + 380, turn=-130)
    duel.script.sound(frame - 20, "fall")
    duel.dread(frame, 16, nod=-26)
    return frame


def barrage(duel, picture, spins=False):
    """A volley from the ground, then a large one from the top of a leap."""
    frame = _summon(duel) + 8
    for shot, height in enumerate((190, 110, 220, 140, 180, 120)):
        _throw(duel.performer, frame, (moves.CROSS, moves.JAB)[shot % 2])
        missile = duel.performer.prop(picture, frame, x=110, y=130, size=.5)
        missile.then(5, ease=linear, x=TARGET - CHEST_X, y=height, size=.9, turn=-340 * spins)
        duel.blow(missile.end, shot % 2, f"game/weapon/hit_{shot % 3 + 1}.mp3")
        frame += 6
    performer = duel.performer.then(7, poses.CROUCHED, x=0)
    performer.then(16, moves.CHOP.wind_up, slow_down, y=150, wind={"spin": 1})
    giant = performer.prop(picture, performer.end - 10, x=90, y=380, size=0, turn=-40)
    giant.then(12, ease=overshoot, size=2.2).then(4)
    performer.hold(giant.end - 2).then(3, moves.CHOP.impact, speed_up).then(9, poses.CROUCHED, speed_up, y=0)
    duel.script.sound(giant.start, "charge").sound(giant.end, "whoosh")
    giant.then(6, ease=speed_up, x=TARGET - 20, y=CHEST_Y, turn=-40 - 400 * spins)
    duel.dread(giant.end, 18, nod=-18)
    return giant.end


def spinning_barrage(duel, picture):
    return barrage(duel, picture, spins=True)


def single_cut(duel, picture):
    """The lights go out for one stroke, and nothing happens until the last petal has fallen."""
    start = _summon(duel)
    performer = duel.performer.then(10, moves.RISE.wind_up).then(14, crouch=22)
    cut = performer.end
    performer.then(3, poses.RAISED, linear, x=TARGET + 112, crouch=16).hold(cut + 34)
    performer.pirouette(cut + 36, cut + 44).then(10, duel.guard)
    performer.flash("streak", cut + 5, 10, size=5.5, x=TARGET - 60, y=CHEST_Y)
    duel.script.sound(cut, "slash").black_out(cut, 5).strip(cut + 5, "slash", TARGET, CHEST_Y, 4)
    for index, x in enumerate((120, 330, 20, 230)):
        petal = performer.prop(picture, start + index * 9, x=x, y=560, size=0)
        petal.then(4, size=.55).then(44, ease=linear, x=x + 50, y=20, turn=300)
        petal.wave(petal.start, petal.end, 2, x=22).then(4, opacity=0)
    duel.dread(cut, 10)
    duel.victim.then(6, poses.pose(jaw=.3, eyes="shocked"), x=MARK).then(20).then(8, nod=16).hold(cut + 44)
    return cut + 44


_SET_FINISHES = {
    "barbarian": (roll, "boulder", _SMASH, endings.flatten),
    "witch": (toss, "potion", _SPELL, endings.turn_to_frog),
    "dress": (rain, "shopping_bag", ("slam", "shockwave", "confetti"), endings.flatten),
    "ninja": (spinning_barrage, "shuriken", _CUT, endings.behead),
    "bear": (roll, "snowball", ("crunch", "smoke", "ice"), endings.freeze),
    "blackcat": (barrage, "spirit_flame", _HAUNT, endings.scorch),
    "bossbear": (rain, "safe", _SMASH, endings.bury),
    "samurai": (single_cut, "blossom", _CUT, endings.fall_apart),
    "cat": (roll, "yarn", _SMASH, endings.fall_apart),
    "soldier": (toss, "bomb", _BLAST, endings.scorch),
    "brownbear": (toss, "beehive", _SPLAT, endings.launch),
    "hiphop": (barrage, "note", _SHOCK, endings.home_run),
    "ironman": (barrage, "rocket", _BLAST, endings.launch),
    "pajama": (rain, "sheep", ("boing", "smoke", "stars"), endings.flatten),
    "gang": (rain, "amplifier", _SHOCK, endings.bury),
    "pumpkin": (spinning_barrage, "gourd", _BLAST, endings.fall_apart),
}


def set_finish(name):
    delivery, picture, effects, ending = _SET_FINISHES[name]
    duel = Duel(STYLES[catalogue.weapon_of(name)].guard)
    frame = delivery(duel, picture)
    duel.last_blow(frame, *effects)
    duel.performer.hold(frame)
    ending(duel)
    return duel.celebrate()


def story_finish():
    """The first boss begs, and is kicked off his throne. It suits any weapon."""
    duel = Duel(poses.FORWARD)
    performer = duel.performer.to(34, ease=linear, x=70).wave(0, 34, 3, near_leg=22, far_leg=-22, y=3)
    performer.then(8, poses.LAUGH).sway(24, 4, nod=5, jaw=.4)
    duel.script.sound(42, "laugh").sound(84, "whoosh")
    duel.dread(88, 58, crouch=26)
    moves.strike(performer, moves.KICK, 88, 0, TARGET)
    duel.last_blow(88, *_SMASH)
    endings.home_run(duel)
    return duel.celebrate()


@cache
def duels():
    """By the name that follows "finish_"."""
    return (
        {name: weapon_finish(name) for name in STYLES}
        | {"story_1": story_finish()}
        | {f"set_{entry['name']}": set_finish(entry["name"]) for entry in catalogue.SETS}
    )


def clips():
    for name, duel in duels().items():
        yield f"finish_attacker_{name}", duel.performer
        yield f"finish_victim_{name}", duel.victim
