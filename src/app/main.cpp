/*
 * Hands the command line to RunApplication and returns its result.
 */
#include "app/Startup.h"

int main(int argc, char** argv) { return qx::RunApplication(argc, argv); }
