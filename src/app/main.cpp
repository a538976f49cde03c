// Quizmonarch: start-up.
#include "app/startup.h"

int main() { return qm::runProgram(); }
