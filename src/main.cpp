#include "platform/app.h"

int main(int argc, char** argv) { return pp::run_main(argc, argv); }
