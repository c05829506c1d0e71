#pragma once
namespace ink {
class Windows;
// Tells the window registry how to build every window of the game.
void RegisterAllForms(Windows& windows);
} // namespace ink
