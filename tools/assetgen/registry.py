"""Catalogue of every asset: name, size, purpose and how to build it."""

from dataclasses import dataclass, field
from typing import Callable, Optional, Tuple


@dataclass
class SpriteDef:
    name: str
    size: Tuple[int, int]
    build: Callable  # () -> PIL.Image of exactly `size`
    purpose: str
    border: Optional[Tuple[int, int, int, int]] = None  # left, bottom, right, top
    hotspot: Optional[Tuple[int, int]] = None  # pixel from the top-left


@dataclass
class SoundDef:
    name: str
    build: Callable  # () -> float numpy array at 44100 Hz, mono
    purpose: str
    loop: bool = False


@dataclass
class Catalogue:
    sprites: list = field(default_factory=list)
    sounds: list = field(default_factory=list)

    def sprite(self, name, size, build, purpose, border=None, hotspot=None):
        self.sprites.append(SpriteDef(name, tuple(size), build, purpose, border, hotspot))

    def sound(self, name, build, purpose, loop=False):
        self.sounds.append(SoundDef(name, build, purpose, loop))


CATALOGUE = Catalogue()
