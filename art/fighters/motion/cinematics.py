"""The opening of the first battle and its aftermath. The hero is bare-handed; the punk carries his club."""
from fighters.motion import moves, poses
from fighters.motion.attacks import STYLES, idle
from fighters.motion.cues import INTRO, Script
from fighters.motion.reactions import see_stars
from fighters.motion.timeline import Clip, linear, overshoot, slow_down, speed_up

_HERO, _PUNK = STYLES["none"].guard, STYLES["club"].guard
_APART = 417

# The frames that the clips and their scripts share.
_LIGHTNING, _RISE, _PUNK_LANDS, _OPENING_END = 62, 92, 168, 210
_SMASH, _TAUNT_END = 66, 105
_ROAR, _CHARGE, _CHALLENGE_END = 96, 186, 210
_AFTERMATH_END = 285


def _walk(clip, frames, x, pace=12):
    start, strides = clip.end, max(1, frames // pace)
    clip.wave(start, start + frames, strides, near_leg=26, far_leg=-26, far_arm=14)
    clip.wave(start, start + frames, 2 * strides, y=3, nod=2)
    return clip.then(frames, ease=linear, x=x)


def _laugh(clip, frames):
    return clip.then(6, poses.LAUGH, overshoot).sway(frames, frames // 6, nod=5, jaw=.4, crouch=3)


def hero_rises():
    """Lightning strikes a grave, and its tenant leaves it a little ahead of his head."""
    hero = Clip(poses.CROUCHED, size=0, head_x=8, head_y=200).hold(_RISE)
    stone = hero.prop("tombstone", 0, x=-30, y=86, size=1.7).hold(_RISE).shiver(_LIGHTNING, _RISE, turn=4)
    stone.then(18, ease=linear, hop=200, x=-300, turn=260)
    mound = hero.prop("mound", 0, x=10, y=18, size=1.7).hold(_RISE).shiver(_LIGHTNING, _RISE, size=.12)
    mound.then(10, size=2.2, opacity=0)
    hero.flash("lightning", _LIGHTNING, 9, size=4.6, x=20, y=330)
    hero.then(3, poses.AIRBORNE, slow_down, size=1, y=60)
    hero.then(9, ease=slow_down, y=170, head_off=1, head_y=470, head_turn=200)
    hero.then(10, poses.CROUCHED, speed_up, y=0, head_y=500, head_turn=420)
    hero.then(8, poses.pose((140, 200), (150, 190)), head_y=440, head_turn=600)
    hero.then(7, ease=speed_up, head_y=196, head_turn=720)
    hero.then(3, poses.FLINCHES[2], head_y=150).then(5, _HERO, overshoot, head_y=200).then(2, head_off=0)
    hero.then(12, poses.CHEER, jaw=1.4, squash=-.07).hold(_PUNK_LANDS).then(8, poses.FLAIL, slow_down, hop=40)
    return hero.then(6, poses.COWER).hold(_OPENING_END - 14).to(_OPENING_END, _HERO)


def punk_arrives():
    punk = Clip(moves.SLAM.wind_up, x=-160, y=1100).hold(_PUNK_LANDS - 12)
    punk.to(_PUNK_LANDS, poses.CROUCHED, speed_up, x=0, y=0, squash=.22).flash("dust", _PUNK_LANDS, 9, size=2.4, y=26)
    punk.then(8, squash=.08).then(7, poses.ROAR, overshoot).shiver(punk.end, _OPENING_END - 10, nod=3)
    return punk.hold(_OPENING_END - 10).to(_OPENING_END, _PUNK)


def punk_taunts():
    punk = _laugh(Clip(_PUNK).to(8, poses.POINT, overshoot).hold(14), 24)
    punk.to(_SMASH - 4, moves.SLAM.wind_up, slow_down, y=90)
    punk.to(_SMASH, moves.CHOP.follow, speed_up, y=0, x=30, squash=.12)
    punk.flash("arc", _SMASH - 2, size=3.3, x=100, y=170)
    return punk.then(14, squash=0).then(12, _PUNK, x=0, hop=16).hold(_TAUNT_END)


def punk_challenges():
    punk = _walk(Clip(_PUNK), 36, 90).then(8, poses.POINT, overshoot).tremble(24, jaw=.4, nod=2)
    punk.then(18, _PUNK, hop=60, x=0, wind={"spin": 1}).to(_ROAR - 4, poses.CROUCHED)
    punk.to(_ROAR + 4, poses.ROAR, overshoot, weapon_size=1.35)
    punk.flash("lightning", _ROAR, 8, size=4.4, x=-40, y=500)
    punk.tremble(32, x=3, nod=3).to(156, moves.CHOP.wind_up, wind=moves.WINDMILL.wind, x=-40)
    punk.to(168, poses.CROUCHED, eyes="furious").wave(168, _CHARGE, 3, near_leg=-22).hold(_CHARGE)
    return punk.to(_CHALLENGE_END, moves.SLAM.wind_up, slow_down, x=210, y=170)


def hero_comes_round():
    hero = Clip(poses.FACE_DOWN, x=20).hold(58)
    hero.then(8, ease=linear, hop=36, near_leg=-40).then(5, near_leg=10).hold(150)
    hero.shiver(132, 148, near_leg=14).then(14, poses.CROUCHED | dict(eyes="dizzy"), y=0, x=0).then(8, poses.GROGGY)
    see_stars(hero, hero.end, hero.end + 36)
    hero.sway(36, 1, lean=8, nod=10).shiver(hero.end, hero.end + 12, nod=14).then(12, _HERO)
    hero.then(8, poses.CROUCHED).then(8, poses.ROAR, overshoot).tremble(28, far_forearm=22, nod=3)
    return hero.then(8, poses.POINT, overshoot, eyes="furious").hold(_AFTERMATH_END)


def punk_leaves():
    punk = _walk(Clip(_PUNK).hold(14), 30, 120).to(55, moves.KICK.wind_up)
    punk.to(58, moves.KICK.impact, speed_up, x=140, near_leg=70).flash("burst", 58, x=220, y=70)
    _laugh(punk.then(8, _PUNK, y=0, x=110), 42).then(6, _PUNK).then(1, facing=-1)
    return _walk(punk, 96, -420).hold(_AFTERMATH_END)


def clips():
    yield "event_intro_hero_1", hero_rises()
    yield "event_intro_hero_pose", idle(_HERO, 40)
    yield "event_intro_boss_1", punk_arrives()
    yield "event_intro_boss_2", punk_taunts()
    yield "event_intro_boss_3", punk_challenges()
    yield "event_tutorial_end_hero_1", hero_comes_round()
    yield "event_tutorial_end_punk_1", punk_leaves()


def scripts():
    """Name, script and length. The punk is the performer of all three."""
    opening = Script(INTRO)
    opening.sound(_LIGHTNING, "zap").particles(_LIGHTNING, "electric", _APART, 60).shake(_LIGHTNING, 8, 4)
    opening.sound(_RISE, "explosion").particles(_RISE, "dust", _APART, 20).particles(_RISE + 2, "bats", _APART, 120)
    opening.sound(_RISE + 37, "boing").sound(_PUNK_LANDS - 16, "fall").sound(_PUNK_LANDS, "slam")
    opening.shake(_PUNK_LANDS, 0, 14)
    opening.strip(_PUNK_LANDS, "shockwave", 0, 20).sound(_PUNK_LANDS + 14, "laugh")
    yield "event_intro_hero_1", opening, _OPENING_END

    taunt = Script(INTRO).sound(18, "laugh").sound(_SMASH - 5, "whoosh").sound(_SMASH, "slam").shake(_SMASH, 0, 12)
    yield "event_intro_boss_2", taunt.strip(_SMASH, "impact", 180, 20).particles(_SMASH, "dust", 180, 10), _SMASH + 15

    challenge = Script(INTRO).sound(70, "whoosh").sound(_ROAR, "zap").shake(_ROAR, 8, 8).particles(_ROAR, "fire", 0, 60)
    challenge.sound(132, "charge").particles(170, "dust", -60, 10).sound(_CHARGE, "scream")
    yield "event_intro_boss_3", challenge, _CHALLENGE_END
