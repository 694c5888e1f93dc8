#include "ui/ui.h"

int main(int argc, char** argv) { return zt::ui::runApplication(argc, argv); }
