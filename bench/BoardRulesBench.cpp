#include <benchmark/benchmark.h>

#include <random>

#include "game/rules/BoardCells.h"
#include "game/rules/CellGrid.h"
#include "game/rules/LineFinder.h"
#include "game/rules/PathFinder.h"

namespace {

using tavrin::game::BoardCells;
using tavrin::game::CellColors;
using tavrin::game::CellGrid;
using tavrin::game::CellSet;
using tavrin::game::LineFinder;
using tavrin::game::PathFinder;

CellSet openBoard(int start) {
  CellSet free;
  free.set();
  free.reset(start);
  return free;
}

// Walls down every second column, open at the bottom and the top by turns: the only way from
// corner to corner snakes through the whole board.
CellSet windingBoard() {
  CellSet free = openBoard(0);
  for (int column = 1; column < CellGrid::SIZE; column += 2) {
    const int gap = column % 4 == 1 ? CellGrid::SIZE - 1 : 0;
    for (int row = 0; row < CellGrid::SIZE; ++row) {
      if (row != gap) free.reset(CellGrid::index(column, row));
    }
  }
  return free;
}

void BM_PathFinderOpenBoardCornerToCorner(benchmark::State& state) {
  const CellSet free = openBoard(0);
  for (auto _ : state) benchmark::DoNotOptimize(PathFinder::find(free, 0, 80));
}
BENCHMARK(BM_PathFinderOpenBoardCornerToCorner);

// The worst case: the target is walled in, so every reachable cell is searched first.
void BM_PathFinderOpenBoardNoWay(benchmark::State& state) {
  CellSet free = openBoard(0);
  free.reset(CellGrid::index(7, 8));
  free.reset(CellGrid::index(8, 7));
  for (auto _ : state) benchmark::DoNotOptimize(PathFinder::find(free, 0, 80));
}
BENCHMARK(BM_PathFinderOpenBoardNoWay);

void BM_PathFinderWindingBoard(benchmark::State& state) {
  const CellSet free = windingBoard();
  for (auto _ : state) benchmark::DoNotOptimize(PathFinder::find(free, 0, 80));
}
BENCHMARK(BM_PathFinderWindingBoard);

// What a click on a target costs the board, free-cell set included.
void BM_BoardCellsFindPathTo(benchmark::State& state) {
  BoardCells cells(CellSet().set());
  cells.placeBall(0, 1);
  cells.select(0);
  for (auto _ : state) benchmark::DoNotOptimize(cells.findPathTo(80));
}
BENCHMARK(BM_BoardCellsFindPathTo);

void BM_LineFinderFullBoard(benchmark::State& state) {
  std::mt19937 random(3);
  CellColors balls{};
  for (int& color : balls) color = static_cast<int>(random() % 7) + 1;
  for (auto _ : state) benchmark::DoNotOptimize(LineFinder::find(balls, 4));
}
BENCHMARK(BM_LineFinderFullBoard);

// One colour everywhere: every ball starts eight long runs.
void BM_LineFinderFullBoardOneColour(benchmark::State& state) {
  CellColors balls{};
  balls.fill(1);
  for (auto _ : state) benchmark::DoNotOptimize(LineFinder::find(balls, 4));
}
BENCHMARK(BM_LineFinderFullBoardOneColour);

void BM_LineFinderEmptyBoard(benchmark::State& state) {
  const CellColors balls{};
  for (auto _ : state) benchmark::DoNotOptimize(LineFinder::find(balls, 4));
}
BENCHMARK(BM_LineFinderEmptyBoard);

}  // namespace
