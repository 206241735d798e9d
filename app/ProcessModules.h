#pragma once
// The modules that live as long as the program's window: the conversion registry, the standard,
// euro and engineering catalogues, the number marks and the data folder, started in that order
// before the window exists and ended in the reverse order after it has closed.

namespace menzar {

class TProcessModules {
public:
    // Starts every module in order. A failure (PrepareDataFolder's "Could not find My Documents
    // folder location.") propagates after the modules already started have been ended.
    TProcessModules();
    TProcessModules(const TProcessModules&) = delete;
    TProcessModules& operator=(const TProcessModules&) = delete;

private:
    // One module's start-up step run on construction and its shut-down step on destruction.
    class TStartedModule {
    public:
        TStartedModule(void (*start)(), void (*stop)());
        ~TStartedModule();
        TStartedModule(const TStartedModule&) = delete;
        TStartedModule& operator=(const TStartedModule&) = delete;

    private:
        void (*stop_)();
    };

    // Ended in the reverse order of these declarations.
    TStartedModule registry_;
    TStartedModule standard_;
    TStartedModule euro_;
    TStartedModule engineering_;
};

} // namespace menzar
