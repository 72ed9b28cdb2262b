"""A finish being choreographed: the performer, the victim and the script, on one clock."""
from fighters.motion import poses
from fighters.motion.cues import Script
from fighters.motion.moves import CHEST_X, CHEST_Y, GAP
from fighters.motion.reactions import see_stars
from fighters.motion.timeline import Clip, linear, overshoot, slow_down

# The victim staggers this far forward first, which leaves it room to fall without leaving the screen.
MARK = 70
TARGET = GAP - MARK
STAGGER_FRAMES = 22


class Duel:
    def __init__(self, guard):
        self.guard = guard
        self.performer = Clip(guard)
        self.victim = Clip(poses.GROGGY)
        self.script = Script()
        self.victim.to(STAGGER_FRAMES, ease=linear, x=MARK).wave(0, STAGGER_FRAMES, 2, near_leg=20, far_leg=-20, lean=5)

    def sway_until(self, frame):
        """The victim waits for what is coming."""
        victim = self.victim
        if frame - victim.end > 16:
            start = victim.then(6, poses.GROGGY, x=MARK).end
            victim.wave(start, frame, max(1, (frame - start) // 30), lean=7, nod=8, near_forearm=-14)
            if frame - start >= 12:
                see_stars(victim, start, frame, MARK, max(1, (frame - start) // 36))
        victim.hold(frame)

    def dread(self, frame, frames=12, **channels):
        """The victim comes to its senses just in time to see the blow that lands on `frame`."""
        self.sway_until(frame - frames)
        if frame - self.victim.end > 5:
            self.victim.then(4, poses.COWER | channels, overshoot).shiver(self.victim.end, frame, x=2.5, jaw=.3)
        self.victim.hold(frame)

    def blow(self, frame, flinch, sound):
        self.sway_until(frame)
        self.victim.then(2, poses.FLINCHES[flinch], slow_down, x=MARK - 12 - frame % 3 * 6)
        self.script.sound(frame, sound).strip(frame, "impact", TARGET - CHEST_X, CHEST_Y, 1.8)

    def last_blow(self, frame, sound, strip, particles):
        self.script.sound(frame, sound).strip(frame, strip, TARGET, CHEST_Y, 3.6).shake(frame, 12, 8)
        self.script.particles(frame, particles, TARGET, CHEST_Y)

    def celebrate(self):
        """The performer goes back to its corner and gloats until the victim is still."""
        performer = self.performer.then(7)
        performer.then(12, self.guard, hop=50, x=0, y=0, weapon_size=1, facing=1).then(3, squash=.1, crouch=12)
        performer.then(5, self.guard).hold(self.victim.end - 40)
        performer.then(5, poses.CROUCHED).then(12, poses.CHEER, hop=60, wind={"weapon": 1})
        self.script.sound(performer.end, "laugh")
        performer.then(3, squash=.1).then(5, poses.CHEER, overshoot).sway(18, 3, nod=4, jaw=.3)
        self.victim.hold(performer.end)
        performer.hold(self.victim.end)
        return self
