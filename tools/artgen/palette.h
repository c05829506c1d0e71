/*
 * Defines the shared named colours as opaque constants built with rgb. They are grouped as outline
 * and background darks, a grey ramp, skin tones, hues each paired with a darker shade, and wood,
 * floor, tatami and wall tones. Pictures pick from these by name, and they also mix them or add
 * literal colours of their own.
 */
#pragma once
// The one small palette every picture is drawn from.
#include "image.h"

namespace art::pal {

// Part::onto uses this for the rim of every portrait part, and other code mixes it in to darken
// colours.
inline constexpr Color ink = rgb(0x2b2233);   // outlines
inline constexpr Color night = rgb(0x3a3650); // the dark around the rooms
inline constexpr Color nightLo = rgb(0x2e2b42);
inline constexpr Color white = rgb(0xffffff);
inline constexpr Color paper = rgb(0xfbf7ec);
inline constexpr Color paperShade = rgb(0xe4dccb);
// grey1 to grey5 run from lightest to darkest.
inline constexpr Color grey1 = rgb(0xd9dbe2); // light grey
inline constexpr Color grey2 = rgb(0xaeb2bf);
inline constexpr Color grey3 = rgb(0x7d8294);
inline constexpr Color grey4 = rgb(0x545a6e);
inline constexpr Color grey5 = rgb(0x3b4052);

// skinShade is the darker tone the portraits use for the neck, the nose and the dithered cheek
// shading.
inline constexpr Color skin = rgb(0xf7cfa8);
inline constexpr Color skinShade = rgb(0xdea07c);
inline constexpr Color blush = rgb(0xf0a090);

// Each xShade below is a darker version of the colour just before it.
inline constexpr Color red = rgb(0xd64c3c);
inline constexpr Color redShade = rgb(0xa83a30);
inline constexpr Color orange = rgb(0xec9a3a);
inline constexpr Color orangeShade = rgb(0xc0702a);
inline constexpr Color yellow = rgb(0xf4d056);
inline constexpr Color yellowShade = rgb(0xd2a538);
inline constexpr Color gold = rgb(0xe8b030);
inline constexpr Color goldShade = rgb(0xb07a20);
inline constexpr Color goldLight = rgb(0xfbe7a0);
inline constexpr Color green = rgb(0x5aa65e);
inline constexpr Color greenShade = rgb(0x3d7a48);
inline constexpr Color leaf = rgb(0x6cbf4e);
inline constexpr Color leafShade = rgb(0x3f8a3c);
inline constexpr Color blue = rgb(0x4a78c0);
inline constexpr Color blueShade = rgb(0x34578f);
inline constexpr Color sky = rgb(0x9fd3f0);
inline constexpr Color skyShade = rgb(0x74b3dc);
inline constexpr Color navy = rgb(0x2f3c6a);
inline constexpr Color pink = rgb(0xea82a8);
inline constexpr Color pinkShade = rgb(0xc45e86);
inline constexpr Color purple = rgb(0x8a63b4);
inline constexpr Color purpleShade = rgb(0x664a8a);
inline constexpr Color teal = rgb(0x4fb0a6);
inline constexpr Color tealShade = rgb(0x36867e);

inline constexpr Color wood1 = rgb(0xe0b27a); // lightest
inline constexpr Color wood2 = rgb(0xc58d55);
inline constexpr Color wood3 = rgb(0x9c6a3e);
inline constexpr Color wood4 = rgb(0x704a2c); // darkest
// floor1 to floor3 also darken in order.
inline constexpr Color floor1 = rgb(0xd4a46c);
inline constexpr Color floor2 = rgb(0xbf8d58);
inline constexpr Color floor3 = rgb(0xa87a4a);
inline constexpr Color tatami1 = rgb(0xd6cf8a);
inline constexpr Color tatami2 = rgb(0xc2ba70);
inline constexpr Color tatamiEdge = rgb(0x4d6a44);
// wallFlat and wallStudio each come as a light tone 1 and a darker tone 2.
inline constexpr Color wallFlat1 = rgb(0xf1e4c6);
inline constexpr Color wallFlat2 = rgb(0xdcc9a4);
inline constexpr Color wallStudio1 = rgb(0xe6ecef);
inline constexpr Color wallStudio2 = rgb(0xc9d3da);
inline constexpr Color wallTop = rgb(0xf9f5ea);

} // namespace art::pal
