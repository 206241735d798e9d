#pragma once
// The modules every conversion needs, in their start-up order: the conversion registry, the
// standard, euro and engineering catalogues, then the number marks. They touch no file, so a
// conversion from the command line creates no folder and reads no settings. The everyday
// catalogue is not started: it is registered on request, and if it was, it is the first to end.

namespace menzar {

class TConversionModules {
public:
    // Starts the modules in order; when one fails, those already started are ended before the
    // failure propagates.
    TConversionModules();
    TConversionModules(const TConversionModules&) = delete;
    TConversionModules& operator=(const TConversionModules&) = delete;

private:
    // One module's start-up step run on construction and its shut-down step on destruction.
    class TModule {
    public:
        TModule(void (*start)(), void (*stop)());
        ~TModule();
        TModule(const TModule&) = delete;
        TModule& operator=(const TModule&) = delete;

    private:
        void (*stop_)();
    };

    // Ended in the reverse order of these declarations.
    TModule registry_;
    TModule standard_;
    TModule euro_;
    TModule engineering_;
    TModule everyday_; // only ends, before the engineering catalogue it adds units to
};

} // namespace menzar
