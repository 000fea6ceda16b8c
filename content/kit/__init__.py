"""The drawing kit. A content module starts with `from kit import *`; docs/content.md shows how it goes on."""
from kit.canvas import BODY_FACE, TITLE_FACE, linear, radial
from kit.catalogue import CENTRE, CORNER, LOCALES, bind, data_file, frames, picture, sequence, sprite, table, words
from kit.maths import along, around, clamp, contains, lerp, polar, ramp, smooth, wave
from kit.palette import *
from kit.particles import particles, soft_dot
from kit.skeleton import EASE_IN, EASE_OUT, LINEAR, OVERSHOOT, SMOOTH, STEPPED, skeleton
