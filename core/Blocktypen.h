#pragma once
// The catalogue of every block type the core builds: enters each folder's creators into the block
// factory. The program, the headless runner and the tests that load models call it once at start.

namespace sim {

void AlleBlocktypenEintragen();

} // namespace sim
