#include "app/running_mark.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    polozkar::app::markRunning();
    return polozkar::ui::runApplication(argc, argv);
}
