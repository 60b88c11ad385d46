/*
 * Hands the command line to runKorvanel and exits with its result.
 */
#include "ui/app/application.h"

int main(int argc, char** argv) { return kv::runKorvanel(argc, argv); }
