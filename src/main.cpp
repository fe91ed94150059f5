#include "wxgui/application.h"

int main(int argc, char** argv) {
    return chronark::run_application(argc, argv);
}
