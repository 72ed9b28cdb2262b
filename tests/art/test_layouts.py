import unittest

import art_path  # noqa: F401
from fighters.geometry import bounds
from pictures.online import ui_friend


def inside(inner, outer):
    left, top, width, height = outer
    return (inner.left >= left and inner.top >= top and inner.left + inner.width <= left + width
            and inner.top + inner.height <= top + height)


class LayoutsTest(unittest.TestCase):
    def test_the_pals_on_a_friend_card_stand_whole_in_its_lower_half(self):
        # That half is clipped, so whatever reaches past it is cut off.
        self.assertTrue(inside(bounds(ui_friend.pals()), ui_friend.LOWER_HALF), bounds(ui_friend.pals()))


if __name__ == "__main__":
    unittest.main()
