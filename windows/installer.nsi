; SPDX-License-Identifier: GPL-3.0-or-later
; Sparvik's installer for the current user, no administrator rights needed.
; makensis -DVERSION=0.44 -DVERSION4=0.44.0.0 -DEXE=sparvik.exe
;          -DLICENSE=LICENSE -DOUTFILE=sparvik-0.44-setup.exe -DICON=sparvik.ico
;          windows/installer.nsi
; Silent: /S installs (/D=FOLDER chooses the folder), uninstall.exe /S removes.

!ifndef VERSION | VERSION4 | EXE | LICENSE | OUTFILE | ICON
!error "VERSION, VERSION4, EXE, LICENSE, OUTFILE and ICON must be given with -D"
!endif

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true
; A file that cannot be written fails the install, silent or not, instead of
; leaving an old or no sparvik.exe behind an install reported as done.
AllowSkipFiles off

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Sparvik"

Name "Sparvik"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Sparvik"
; A reinstall or an update goes where the last one went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Sparvik ${VERSION}"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=0 "ProductName" "Sparvik"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Sparvik ${VERSION} Setup"
VIAddVersionKey /LANG=0 "CompanyName" "Brantholm"
VIAddVersionKey /LANG=0 "LegalCopyright" "GPL-3.0-or-later"

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\sparvik.exe"
!define MUI_FINISHPAGE_NOREBOOTSUPPORT

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is the fallback; Windows' display language picks between them.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Swedish"

Section
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File "/oname=sparvik.exe" "${EXE}"
    File "/oname=LICENSE.txt" "${LICENSE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Sparvik.lnk" "$INSTDIR\sparvik.exe" "" "$INSTDIR\sparvik.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Sparvik"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Brantholm"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\sparvik.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\uninstall.exe$\""
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\uninstall.exe$\" /S"
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ; In KiB, as the installed-apps list expects.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Only the files the installer put there: the folder may have been chosen by
; hand and hold other things.
Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Sparvik.lnk"
    Delete "$INSTDIR\sparvik.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ; Made by the install when no other program had been installed for this
    ; user; removed only while empty.
    RMDir "$LOCALAPPDATA\Programs"
    DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
SectionEnd
