// SPDX-License-Identifier: MIT
// The audio module loaded on first use, for a program that sets P3T_AUDIO_ON_FIRST_USE:
// the audio libraries' table and the machine's audio output come from it.
#include "editor/audioModule.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

struct loadedModule {
    const audioModule *module = nullptr;
    QString why_not;  // the loader's own words when it is not there
};

// Loaded once for the whole run, on whichever thread first asks, and never unloaded.
const loadedModule &theModule() {
    static const loadedModule loaded = [] {
        loadedModule result;
        // Where it is installed relative to the program, the same in the build folder.
        QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/" P3T_AUDIO_MODULE_FROM_BINDIR));
        library.setLoadHints(QLibrary::PreventUnloadHint);
        const auto entry = reinterpret_cast<const audioModule *(*)()>(library.resolve(audioModuleEntry));
        if (entry)
            result.module = entry();
        else
            result.why_not = library.errorString();
        return result;
    }();
    return loaded;
}

// The machine's output as the module makes it, made when it is first asked about.
class moduleSoundDevice : public soundDevice {
public:
    QString unavailable(std::uint32_t rate, int channels) const override {
        if (soundDevice *device = made())
            return device->unavailable(rate, channels);
        return theModule().why_not;
    }
    std::unique_ptr<soundOutput> open(std::uint32_t rate, int channels) override {
        soundDevice *device = made();
        return device ? device->open(rate, channels) : nullptr;
    }
    qint64 leadInBytes(std::uint32_t rate, int channels) const override {
        soundDevice *device = made();
        return device ? device->leadInBytes(rate, channels) : 0;
    }
    void watchOutputs(std::function<void()> changed) override {
        // Until the device is made no output was opened, so there is nothing to tell.
        if (device_)
            device_->watchOutputs(std::move(changed));
        else
            changed_ = std::move(changed);
    }

private:
    soundDevice *made() const {
        if (!device_ && theModule().module) {
            device_ = theModule().module->device();
            if (changed_)
                device_->watchOutputs(std::move(changed_));
        }
        return device_.get();
    }

    mutable std::unique_ptr<soundDevice> device_;
    mutable std::function<void()> changed_;
};

}  // namespace

const audioLibraries *audioLibrariesInUse(std::string &why_not) {
    const loadedModule &loaded = theModule();
    if (!loaded.module)
        why_not = loaded.why_not.toStdString();
    return loaded.module ? loaded.module->libraries : nullptr;
}

std::unique_ptr<soundDevice> machineSoundDevice() { return std::make_unique<moduleSoundDevice>(); }
