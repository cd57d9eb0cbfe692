#!/usr/bin/env python3
"""Small checks on screenshots of the game at 1920 x 1080, read through ImageMagick as PPM.

  screen_check.py ship-x SHOT        the ship's x (the middle of its near-white pixels in the
                                     play area's bottom rows), or -1 when none show
  screen_check.py shots-above SHOT X yellow bullet pixels above the ship, within 100 px of X
  screen_check.py spread SHOT GEOM   how many distinct colours a region WxH+X+Y holds
"""
import subprocess
import sys

PLAY_WIDTH = 1701  # the play area at 1920 x 1080: the screen less the side panel
PLAY_HEIGHT = 1080
SHIP_BAND = 40  # the ship sits on the play area's bottom edge, 32 px high


def read(shot, geometry):
    ppm = subprocess.run(["convert", shot, "-crop", geometry, "+repage", "-depth", "8", "ppm:-"],
                         check=True, capture_output=True, timeout=30).stdout
    # P6 header: magic, width height, maxval, each ending with one whitespace byte.
    fields, at = [], 0
    while len(fields) < 4:
        while ppm[at:at + 1].isspace():
            at += 1
        start = at
        while not ppm[at:at + 1].isspace():
            at += 1
        fields.append(ppm[start:at])
    width, height = int(fields[1]), int(fields[2])
    return width, height, ppm[at + 1:]


def pixels(shot, geometry):
    width, height, data = read(shot, geometry)
    for y in range(height):
        for x in range(width):
            i = (y * width + x) * 3
            yield x, y, data[i], data[i + 1], data[i + 2]


def ship_x(shot):
    top = PLAY_HEIGHT - SHIP_BAND
    xs = sorted(x for x, _, r, g, b in pixels(shot, f"{PLAY_WIDTH}x{SHIP_BAND}+0+{top}")
                if min(r, g, b) > 180)
    return xs[len(xs) // 2] if xs else -1


def shots_above(shot, centre):
    left = max(0, centre - 100)
    width = min(PLAY_WIDTH, centre + 100) - left
    top = PLAY_HEIGHT - 500
    return sum(1 for _, _, r, g, b in pixels(shot, f"{width}x460+{left}+{top}")
               if r > 220 and g > 220 and b < 180)


def spread(shot, geometry):
    return len({(r, g, b) for _, _, r, g, b in pixels(shot, geometry)})


def main(argv):
    if len(argv) == 3 and argv[1] == "ship-x":
        print(ship_x(argv[2]))
    elif len(argv) == 4 and argv[1] == "shots-above":
        print(shots_above(argv[2], int(argv[3])))
    elif len(argv) == 4 and argv[1] == "spread":
        print(spread(argv[2], argv[3]))
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
