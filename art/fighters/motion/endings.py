"""What becomes of a victim. Each starts from the frame of the last blow, where the victim's clip stands."""
from fighters.motion import poses
from fighters.motion.duel import MARK, TARGET
from fighters.motion.moves import GAP
from fighters.motion.timeline import linear, overshoot, slow_down, speed_up


def _give_up_the_ghost(victim, x=MARK):
    start = victim.end
    ghost = victim.prop("ghost", start, x=x, y=60, size=.2, opacity=0).then(8, y=140, size=1.4, opacity=.95)
    ghost.then(18, ease=linear, y=300).then(8, ease=linear, y=380, opacity=0).wave(start, start + 34, 2, x=14, turn=8)
    victim.then(35)


def _thud(duel, x=MARK):
    frame = duel.victim.end
    duel.script.sound(frame, "slam").shake(frame, 0, 10).particles(frame, "dust", GAP - x, 10)
    for side in (-1, 1):
        dust = duel.victim.prop("dust", frame, x=x + side * 50, y=18, size=.7)
        dust.then(9, ease=slow_down, x=x + side * 140, size=1.2, opacity=0)


def _fall_on_back(duel):
    duel.victim.then(8, poses.ON_BACK, speed_up, x=MARK)
    _thud(duel)
    duel.victim.then(6, ease=linear, hop=24, near_leg=40, far_leg=55).then(6, poses.ON_BACK)


def launch(duel):
    """Out through the top of the screen, and back."""
    victim = duel.victim.then(12, poses.FLAIL, slow_down, y=960, wind={"spin": 2})
    duel.script.sound(victim.end - 10, "scream").sound(victim.end + 4, "fall")
    victim.then(10).then(10, poses.ON_BACK | dict(eyes="shocked"), speed_up, x=MARK, wind={"spin": 1})
    _thud(duel)
    victim.then(9, ease=linear, hop=60, near_leg=50, far_leg=70, eyes="out").then(6, poses.ON_BACK)
    _give_up_the_ghost(victim)


def home_run(duel):
    """Away into the night sky, until only a twinkle is left."""
    victim = duel.victim.then(2, poses.FLINCHES[1], slow_down, x=MARK - 30, y=20)
    duel.script.sound(victim.end, "scream")
    victim.then(32, poses.FLAIL, slow_down, x=10, y=440, size=.02, hop=40, wind={"spin": 4}).then(1, size=0)
    twinkle = victim.prop("sparkle", victim.end, x=10, y=440, size=0)
    twinkle.then(6, ease=overshoot, size=.8, turn=120).then(10, size=0, turn=280)
    duel.script.sound(victim.end, "magic").particles(victim.end, "stars", GAP - 10, 440, .6)
    victim.then(18)


def flatten(duel):
    victim = duel.victim.then(2, poses.FLINCHES[2], slow_down, squash=.76, x=MARK - 10)
    _thud(duel)
    victim.then(20).sway(20, 3, squash=.07)
    duel.script.sound(victim.end - 20, "boing")
    _give_up_the_ghost(victim)


def behead(duel):
    """The head bounces off; the body feels for it before it gives up."""
    victim = duel.victim
    start = victim.end
    victim.then(1, poses.FLAIL, head_off=1, head_x=MARK, head_y=220, x=MARK - 10)
    groping = poses.pose((140, 200), (150, 190), eyes="shocked", jaw=1)
    victim.then(22, groping, linear, head_x=MARK + 96, head_y=62, head_turn=-720)
    victim.arch(start + 1, start + 23, head_y=270)
    victim.then(10, groping, linear, head_x=MARK + 112, head_turn=-740, eyes="dizzy")
    victim.arch(start + 23, start + 33, head_y=50)
    victim.shiver(start + 8, start + 40, near_forearm=22, far_forearm=-22, x=2).hold(start + 40)
    duel.script.particles(start + 2, "blood", TARGET, 160).sound(start + 23, "boing")
    _fall_on_back(duel)
    _give_up_the_ghost(victim)


def fall_apart(duel):
    victim = duel.victim.then(2, poses.FLAIL, slow_down, x=MARK - 10, spin=0)
    duel.script.sound(victim.end, "crunch").particles(victim.end, "bones", TARGET, 130)
    victim.then(20, poses.pose((0, 10), (0, -10), (0, 0), jaw=.8, eyes="shocked"), linear, scatter=1)
    _thud(duel)
    victim.then(4, squash=.08, eyes="out").then(5, squash=0)
    _give_up_the_ghost(victim)


def scorch(duel):
    """Jolted stiff, burnt black, and over like a plank."""
    victim = duel.victim.then(2, poses.CHEER, slow_down, x=MARK, y=24, near_leg=-35, far_leg=35, eyes="shocked")
    start = victim.end
    duel.script.particles(start, "fire", TARGET, 90).sound(start + 2, "zap").particles(start + 20, "smoke", TARGET, 220)
    victim.then(18, soot=1).shiver(start, start + 18, x=7, near_forearm=25, far_forearm=-25, squash=.05)
    victim.then(5, poses.pose(jaw=.9, eyes="shocked"), speed_up, y=0).then(14)
    _fall_on_back(duel)
    _give_up_the_ghost(victim)


def freeze(duel):
    victim = duel.victim.then(3, poses.FLAIL | dict(near_leg=-8, far_leg=24), slow_down, frost=1, x=MARK)
    block = victim.prop("ice", victim.end - 3, x=MARK, y=40, size=.8).then(4, ease=overshoot, y=156, size=3.1)
    block.then(14).tremble(12, x=4)
    victim.then(27)
    duel.script.particles(victim.end, "ice", TARGET, 150)
    fall_apart(duel)


def turn_to_frog(duel):
    victim = duel.victim
    victim.pirouette(victim.end, victim.end + 20, 3).then(10, poses.FLAIL, y=50).then(10, ease=speed_up, size=0, y=110)
    start = victim.end
    duel.script.strip(start - 2, "smoke", TARGET, 110).sound(start + 18, "boing").sound(start + 32, "boing")
    frog = victim.prop("frog", start, stays=True, x=MARK, y=120, size=.2)
    frog.then(8, ease=speed_up, y=50, size=1.15).then(10)
    frog.then(11, ease=linear, hop=80, x=MARK + 30).then(3).then(11, ease=linear, hop=60, x=MARK + 50)
    victim.hold(frog.end + 6)


def bury(duel):
    """Driven into the ground, with a stone to follow."""
    victim = duel.victim.then(3, poses.FLINCHES[2], slow_down, squash=.7, x=MARK).then(3, size=0)
    _thud(duel)
    start = victim.end
    stone = victim.prop("tombstone", start + 12, stays=True, x=MARK - 20, y=840, size=1.7).then(10, ease=speed_up, y=88)
    stone.then(5, ease=linear, hop=14, turn=7)
    victim.prop("mound", start - 2, stays=True, x=MARK, y=0, size=.5).then(4, ease=overshoot, y=18, size=1.7)
    duel.script.sound(start + 6, "fall")
    victim.hold(start + 22)
    _thud(duel)
    _give_up_the_ghost(victim.then(6))
