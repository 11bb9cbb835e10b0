#include "vcl/program_process.h"

// The command line is not the program's to read: only the program's own path is passed on.
int main(int, char** argv) { return vcl::RunWinMain(argv[0]); }
