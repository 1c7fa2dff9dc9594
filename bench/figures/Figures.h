#pragma once
#include <string>
#include <vector>

// One line of the figures table: what was measured, beside its floor or goal.
struct Figure {
  std::string what;
  std::string measured;
  std::string floor;    // the bare program's figure or the goal; empty for none
  std::string verdict;  // "met", "missed by ..." or empty when there is no goal
};

std::string fixed(double value, int decimals);
// "met" when value <= goal, else how far over it is.
std::string verdictAtMost(double value, double goal, const std::string& unit);

// Each group measures headless in this process, or runs the game and the bare programs.
void frameFigures(std::vector<Figure>& out);
void snapshotFigures(std::vector<Figure>& out, bool window);
void processFigures(std::vector<Figure>& out, bool window);
// The start-up rows alone (a window is needed), as `sizzle_figures --start-up` prints them.
void startupFigures(std::vector<Figure>& out);
