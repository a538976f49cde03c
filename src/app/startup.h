#pragma once

namespace qm {

// Initialises the application, sets its title and creates the five windows in
// order; Form1's creation handler has finished before Form2 exists.
void createProgram();
// createProgram, then the event loop until the main window closes.
int runProgram();

}  // namespace qm
