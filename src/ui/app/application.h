#pragma once

namespace kv {

// Starts the program: the entry of the executable.
int runKorvanel(int argc, char** argv);

}  // namespace kv
