#include "app/HandlerGuard.h"
#include "app/MainForm.h"
#include "app/ModalBoxes.h"
#include "app/Pictures.h"
#include "app/VerbaloomApplication.h"

#include "thesaurus/ThesaurusServerRegistration.h"

#include <cstdlib>

int main(int argc, char** argv) {
    VerbaloomApplication app(argc, argv);
    ModalBoxes startupBoxes;
    bool started = false;
    runGuarded(startupBoxes, [&] {
        app.setWindowIcon(Pictures::productIcon());
        registerThesaurusServerClass();
        started = true;
    });
    if (!started)
        return EXIT_FAILURE;

    TfrmMain frmMain;
    app.setReportBoxes(&frmMain.modalBoxes());
    if (frmMain.closeRequested()) {
        frmMain.close();
        return EXIT_FAILURE;
    }
    frmMain.show();
    const int result = app.exec();
    app.setReportBoxes(nullptr);
    return result;
}
