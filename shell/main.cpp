// The program's one application object, and its entry: the command line
// first, then the framework's start-up, or the presentation's own.
#include <cstdio>
#include <cstdlib>

#include "platform/afx/win_app.h"
#include "present/run_presentation.h"
#include "shell/start_request.h"
#include "shell/vandrel_app.h"

CVandrelApp theApp;

namespace {

// Help and version are written whole or the run fails: `vandrel --help >
// /dev/full` must not look like success.
int PrintText(const std::string& text) {
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::perror("vandrel: cannot write to standard output");
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    const StartRequest request = ReadCommandLine(argc, argv);
    switch (request.action) {
        case StartRequest::Action::kPrintText:
            return PrintText(request.text);
        case StartRequest::Action::kRefuse:
            std::fprintf(stderr, "vandrel: %s (see 'vandrel --help')\n", request.text.c_str());
            return kBadCommandLine;
        case StartRequest::Action::kPresent:
            return vandrel::present::RunPresentation(request.present);
        case StartRequest::Action::kRunWindow:
            break;
    }
    return AfxWinMain();
}
