#include "ui/application.h"

int main(int argc, char** argv) {
    return polozkar::ui::runApplication(argc, argv);
}
