// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
#include "window/windows_save_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

#include <windows.h>

#include <shobjidl.h>

namespace {

// Releases a COM object when it goes out of scope.
template <class Interface>
struct Held {
    Interface *object = nullptr;
    Held() = default;
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;
    ~Held()
    {
        if (object)
            object->Release();
    }
    Interface *operator->() const { return object; }
};

// A string the dialog allocated, freed when done.
QString taken(PWSTR text)
{
    const QString result = text ? QString::fromWCharArray(text) : QString();
    CoTaskMemFree(text);
    return result;
}

} // namespace

std::optional<WindowsSaveChoice> askWithWindowsSaveDialog(QWidget *parent, const QString &title, const QString &folder,
                                                         const QString &name, const QStringList &typeNames,
                                                         const QStringList &typePatterns, int typeIndex, bool *shown)
{
    *shown = false;
    // The GUI thread is already in a single-threaded apartment (Qt's OLE
    // start-up); this only makes sure, and is undone as often as it succeeds.
    const HRESULT apartment = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    struct Apartment {
        bool entered;
        ~Apartment()
        {
            if (entered)
                CoUninitialize();
        }
    } const leave{SUCCEEDED(apartment)};

    Held<IFileSaveDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileSaveDialog,
                                reinterpret_cast<void **>(&dialog.object))))
        return std::nullopt;

    DWORD options = 0;
    dialog->GetOptions(&options);
    // Replacing is asked afterwards, of the name the picture is saved under.
    options = (options & ~DWORD(FOS_OVERWRITEPROMPT)) | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST | FOS_NOCHANGEDIR;
    dialog->SetOptions(options);
    dialog->SetTitle(reinterpret_cast<const wchar_t *>(title.utf16()));

    std::vector<std::wstring> texts;
    for (qsizetype i = 0; i < typeNames.size(); ++i) {
        texts.push_back(typeNames[i].toStdWString());
        texts.push_back(typePatterns[i].toStdWString());
    }
    std::vector<COMDLG_FILTERSPEC> types;
    for (std::size_t i = 0; i + 1 < texts.size(); i += 2)
        types.push_back({texts[i].c_str(), texts[i + 1].c_str()});
    dialog->SetFileTypes(UINT(types.size()), types.data());
    // One-based.
    dialog->SetFileTypeIndex(UINT(typeIndex) + 1);

    Held<IShellItem> start;
    const std::wstring nativeFolder = QDir::toNativeSeparators(folder).toStdWString();
    if (SUCCEEDED(SHCreateItemFromParsingName(nativeFolder.c_str(), nullptr, IID_IShellItem,
                                              reinterpret_cast<void **>(&start.object))))
        dialog->SetFolder(start.object);
    dialog->SetFileName(reinterpret_cast<const wchar_t *>(name.utf16()));

    const HWND owner = parent ? reinterpret_cast<HWND>(parent->window()->winId()) : nullptr;
    *shown = true;
    if (FAILED(dialog->Show(owner)))
        return std::nullopt;

    // Without a default extension the result is the name as typed, in the
    // folder shown or along the path typed.
    Held<IShellItem> result;
    PWSTR resultPath = nullptr;
    if (FAILED(dialog->GetResult(&result.object)) || FAILED(result->GetDisplayName(SIGDN_FILESYSPATH, &resultPath)))
        return std::nullopt;
    const QString chosen = QDir::fromNativeSeparators(taken(resultPath));
    UINT index = 1;
    dialog->GetFileTypeIndex(&index);
    return WindowsSaveChoice{chosen, int(index) - 1};
}
