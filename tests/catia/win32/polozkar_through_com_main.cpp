// The program with its simulated session behind the test automation server: the end-to-end
// scripts run once more with it, so that the walk and every CATIA command go through COM.
#include "simulated_catia_through_com.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    return polozkar::ui::runApplication(argc, argv, polozkar::catia::test::openThroughComServer);
}
