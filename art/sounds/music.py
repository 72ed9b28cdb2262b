"""The lobby's tiptoeing shuffle, the battle's horror rock, and the cues round a finish."""
from synth.instruments import (bell, brass, church_bell, driving_bass, guitar, harpsichord, lead, marimba, organ,
                               plucked_bass, theremin)
from synth.output import music
from synth.sequencer import Song

LOBBY_THEME = "D5 . F5 . A5 G#5 A5 . | F5 . D5 . A4 - . A4 | Bb4 . D5 . G5 F#5 G5 . | F5 E5 D5 . A4 - . . |"
LOBBY_QUESTION = "Bb4 . D5 . F5 E5 F5 . | G5 . Bb5 . G5 . D5 . | E5 F5 E5 D5 C#5 . E5 . | A5 . G5 . E5 . . . |"
LOBBY_ANSWER = "Bb5 . A5 . G5 F5 D5 . | E5 . A5 . G5 . C#5 . | D5 . A4 . D5 - . . | A4 . B4 . C#5 . . . |"
LOBBY_BRIDGE = ("D5 - - - G5 - A5 - | Bb5 - - - A5 - G5 - | A5 - - - F5 - D5 - | A4 - - - - - . . |"
                "Bb4 - D5 - F5 - Bb5 - | G#5 - - - E5 - D5 - | C#5 - - - E5 - G5 - | A5 - - - - - . . |")

BATTLE_RIFF = "E5 - . E5 G5 - B5 - | Bb5 - A5 - G5 - E5 - | E5 - . E5 G5 - C6 - | B5 - A5 - F#5 - D5 - |"
BATTLE_QUESTION = "E5 - . E5 G5 - B5 - | E6 - D6 - B5 - G5 - | A5 - G5 - E5 - G5 - | F#5 - - - D#5 - B4 - |"
BATTLE_ANSWER = "C6 - B5 - A5 - E5 - | G5 - E5 - C5 - E5 - | F#5 - A5 - B5 - D#5 - | E5 - - - - - . . |"
BATTLE_CHORUS = ("C6 - - B5 - - A5 - | E5 - - - A5 - C6 - | B5 - - A5 - - G5 - | E5 - - - G5 - B5 - |"
                 "C6 - - - E6 - - - | D6 - - - A5 - F#5 - | B5 - - - A5 - F#5 - | D#5 - F#5 - B5 - . . |")


def lobby():
    song = Song(116, swing=.3)
    asking, answering = "Dm Dm Gm Dm Bb Gm A A7", "Dm Dm Gm Dm Bb A7 Dm A"
    for bar, chords in ((0, asking), (8, answering), (16, "Gm Gm Dm Dm Bb E7 A A7"), (24, answering)):
        song.backing(bar, plucked_bass, chords, "0 - . . 2 - . .", 2, .5)
        song.backing(bar, harpsichord, chords, ". . 123 . . . 123 .", 3, .12)
        song.drums(bar, "k . wh h k . sh h |" * 7 + "k . w w k w s . |", .36)
    song.melody(0, marimba, LOBBY_THEME + LOBBY_QUESTION + LOBBY_THEME + LOBBY_ANSWER, .5)
    song.backing(8, organ, answering, "02 - - - - - - -", 3, .06)
    song.melody(16, theremin, LOBBY_BRIDGE, .26)
    song.backing(16, marimba, "Gm Gm Dm Dm Bb E7 A A7", "0 1 2 3 2 1 2 .", 3, .17)
    song.melody(24, marimba, LOBBY_THEME + LOBBY_ANSWER, .42)
    song.melody(24, bell, LOBBY_THEME + LOBBY_ANSWER, .16, octave=1)
    for bar, note in ((0, "D4"), (16, "G3")):
        song.melody(bar, church_bell, f"{note} - - - - - - - | - - - - - - - -", .22)
    return song.looped(32)


def battle(tempo, transpose, singer):
    song = Song(tempo, transpose=transpose)
    asking, answering, chorus = "Em Em C D Em Em C B", "Em Em C D Am C B7 Em", "Am Am Em Em C D B B7"
    for bar, chords in ((0, asking), (8, answering), (16, chorus), (24, answering)):
        song.backing(bar, driving_bass, chords, "0 0 3 0 0 3 0 3", 2, .24)
        song.backing(bar, guitar, chords, "0 - - 0 - - 0 -", 3 if bar == 16 else 2, .17)
        song.drums(bar, "kc h sh h kh kh sh h |" + "kh h sh h kh kh sh h |" * 6 + "ks s t s kt t ks . |", .5)
    song.melody(0, singer, BATTLE_RIFF + BATTLE_QUESTION + BATTLE_RIFF + BATTLE_ANSWER, .34, octave=-1)
    song.backing(8, harpsichord, answering, "3 2 1 2 3 2 1 2", 4, .1)
    song.melody(16, theremin, BATTLE_CHORUS, .2)
    song.melody(16, brass, BATTLE_CHORUS, .2, octave=-1)
    song.backing(16, organ, chorus, "012 - - - - - - -", 3, .07)
    song.melody(24, singer, BATTLE_RIFF + BATTLE_ANSWER, .22, octave=-1)
    song.melody(24, organ, BATTLE_RIFF + BATTLE_ANSWER, .2)
    return song.looped(32)


def finish_input():
    """A heartbeat under a climbing line, while the player hunts for the command."""
    song = Song(160)
    chords = "Em Em F F F#m Gm G#m B"
    song.backing(0, driving_bass, chords, "0 0 . 0 0 . 0 .", 2, .32)
    song.backing(0, harpsichord, chords, "0 2 3 2 0 2 3 2", 4, .2)
    song.backing(2, organ, "F F F#m Gm G#m B", "012 - - - - - - -", 4, .08)
    song.drums(0, "kc k w . k k w . |" + "k k w . k k w . |" * 5
               + "k s k s k s k s | ks s ks s ks s ks s | kc . . . . . . .", .5)
    song.melody(0, church_bell, "E4 - - - - - - - | - - - - - - - -", .4)
    return song.signal


def finish():
    song = Song(132)
    chords = "Em C Am B"
    song.melody(0, brass, "E4 - - B4 E5 - - - | G5 - - F#5 E5 - C5 - | A4 - C5 - E5 - A5 - | F#5 - - - B5 - - - |"
                          "B5 - - - - - - - | - - - - . . . .", .36)
    song.backing(0, guitar, chords, "0 - - 0 - - 0 0", 2, .24)
    song.backing(0, driving_bass, chords, "0 - - 0 - - 0 0", 2, .3)
    song.backing(0, organ, chords + " E", "0123 - - - - - - -", 3, .1)
    song.backing(4, guitar, "E", "0 - - - - - - -", 2, .34)
    song.drums(0, "kc . t k s . t t |" * 3 + "ks s ks s kt t ks s | kc . . . . . . .", .55)
    return song.signal


def intro():
    """The lobby's tune on a music box."""
    song = Song(100, swing=.3)
    song.melody(0, bell, LOBBY_THEME + "E5 . A5 . G5 . C#5 . | D5 - - - - - - -", .4)
    song.backing(0, organ, "Dm Dm Gm Dm A7 Dm", "012 - - - - - - -", 3, .07)
    song.backing(0, plucked_bass, "Dm Dm Gm Dm A Dm", "0 - - - 2 - - -", 2, .3)
    song.melody(5, church_bell, "D4 - - - - - - -", .3)
    return song.signal


def assets():
    yield music("sound/bgm/bgm_ui.mp3", lobby, loops=True)
    yield music("sound/bgm/bgm_game.mp3", lambda: battle(152, 0, lead), loops=True)
    yield music("sound/bgm/bgm_game_2.mp3", lambda: battle(168, 3, brass), loops=True)
    yield music("sound/game/finish/game_finish_input_bgm.mp3", finish_input)
    yield music("sound/game/finish/game_finish_bgm.mp3", finish)
    yield music("sounds/intro.wav", intro)
