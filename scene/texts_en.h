// The texts in English, in the terms of an English-speaking optics laboratory.
#pragma once

#include "scene/texts.h"

namespace scene::text {

// Defines the English set of every text the spectrometer bench shows: the title window's numbered
// instructions, control names and hover hints, warnings, the keyboard help, field-of-view
// descriptions, the notebook's and report's headings, the CSV column names and the file-dialog
// filters. Two-part entries such as imagesApart or lineOnHair hold the words that go before and
// after an inserted value, so either part may be empty. The chaos session reads these through
// scene::text::current(), and treats only warning, hint and notebook as titles a message may
// carry. It also requires the lamp caption to equal lampOn or lampOff, so those fields must be
// distinct.
inline constexpr Texts kEnglish{
    .languageName = "EN",
    .code = "en",
    .tag = "en",

    .experimentName = "Adjusting and Using a Spectrometer",
    .instructions =
        "1. Switch on the mercury lamp and put the prism on the prism table.\r\n"
        "\r\n"
        "2. Turn levelling screws a and b until the two faces' cross images stand level.\r\n"
        "\r\n"
        "3. Turn the telescope elevation screw until the cross image meets the upper "
        "crossing.\r\n"
        "\r\n"
        "4. Measure the apex angle by autocollimation, reading both verniers at each face.\r\n"
        "\r\n"
        "5. Put on the grating; set the slit width for a sharp, parallax-free slit image.\r\n",
    .clickToStart = "Click anywhere to start",
    .lampOn = "Lamp on",
    .lampOff = "Lamp off",
    .elevationScrew = "Telescope elevation screw",
    .upperReadingAtStart = "90°12′",
    .lowerReadingAtStart = "210°10′",

    .warning = "Warning",
    .hint = "Note",
    .prismAlreadyOn = "The prism is already on the table.",
    .gratingAlreadyOn = "The grating is already on the table.",
    .putAnElementOn = "Put the prism or the grating on the table.",
    .levelFirst =
        "First turn levelling screws a and b until the cross images stand at the same "
        "height on the reticle.",
    .checkThePrism = "Check that the prism sits properly on the table.",
    .ok = "OK",
    .errorTitle = "Run-time error",

    .keysTitle = "Keyboard",
    .keys = "Tab, Shift+Tab: move from part to part\n"
            "Enter or Space: click the chosen part\n"
            "Left, Right: press the left or right button on the telescope, screws a and b, "
            "the elevation screw or the slit knob\n"
            "On a vernier window: shows the reading; Enter notes it in the notebook\n"
            "F1: this help   Ctrl+Q: quit   Ctrl+L: 中文 | EN\n"
            "\n"
            "The right mouse button turns the telescope and the screws the other way.",

    .lampSwitchName = "Mercury lamp switch",
    .slitKnobName = "Slit width knob",
    .prismInTrayName = "Prism in the tray",
    .gratingInTrayName = "Grating in the tray",
    .stageName = "Prism table",
    .screwAName = "Levelling screw a",
    .screwBName = "Levelling screw b",
    .telescopeName = "Telescope",
    .upperVernierName = "Upper vernier window",
    .lowerVernierName = "Lower vernier window",
    .saveReportName = "Save the lab report",
    .printReportName = "Print the lab report",
    .clearNotebookName = "Clear the notebook",
    .titleName = "Start",
    .languageSwitchName = "Language: English",
    .lampSwitchHint = "Switches the mercury lamp on or off",
    .saveReportHint = "Saves the lab report as PDF, or the readings as CSV (Ctrl+S)",
    .printReportHint = "Prints the lab report (Ctrl+P)",
    .languageSwitchHint = "Switches to Chinese (中文, Ctrl+L)",
    .lampIsOn = "The lamp is on",
    .lampIsOff = "The lamp is off",
    .slitKnobHint = "The left button widens the slit, the right button narrows it",
    .trayHint = "Puts it on the prism table",
    .stageHint = "Takes the element off the prism table",
    .nothingOnStage = "Nothing on the prism table",
    .levellingHint = "The left and right buttons move the two cross images up and down "
                     "against each other",
    .telescopeHint = "The left and right buttons turn the telescope either way",
    .elevationHint = "The left and right buttons move the cross image up and down",
    .imagesLevel = "The two cross images stand level",
    .slitWidth = {"Slit width ", ""},
    .position = {"Telescope at position ", ""},
    .imagesApart = {"The two cross images are ", " clicks apart"},
    .fromUpperCrossing = {"The cross image is ", " clicks from the upper crossing"},

    .fieldName = "Telescope's field of view",
    .crossOnUpperCrossing = "The cross image is on the upper crossing of the cross-hairs",
    .crossOffUpperCrossing = "The cross image is off the upper crossing of the cross-hairs",
    .noLinesInField = "No spectral lines in the field",
    .listSeparator = ", ",
    .clauseSeparator = "; ",
    .stateSeparator = ", ",
    .slitImageInField = "The slit's white image is in the field",
    .lineOnHair = {"The ", " line is on the vertical cross-hair"},
    .linesInField = {"The field shows ", " lines"},

    .upperVernier = "Upper vernier",
    .lowerVernier = "Lower vernier",
    .upperLens = "UP",
    .lowerLens = "LOW",

    .notebook = "Lab notebook",
    .clearNotebook = "Clear",
    .saveReport = "Save",
    .printReport = "Print",
    .notebookEmpty = "Click a vernier window to note both windows' readings",
    .readingsInOrder = "upper, lower",
    .prism = "Prism",
    .firstFace = "Face 1",
    .secondFace = "Face 2",
    .grating = "Grating",
    .leftOfBeam = "Left",
    .rightOfBeam = "Right",
    .diffractionAngle = "Angle θ",
    .yellow = "yellow",
    .green = "green",
    .violet = "violet",
    .subscript = {"(", ")"},
    .apexAngle = ", apex angle A = 180° − φ = ",
    .spacing = "d = λ",
    .spacingPerMm = " µm, i.e. ",
    .linesPerMm = " lines/mm",
    .accepted = " nm vs ",
    .deviation = " nm, ",
    .diffraction = "Diffraction angle θ",

    .clearQuestion = "Clear every reading from the lab notebook? This cannot be undone.",
    .cancel = "Cancel",

    .reportTitle = "Adjusting and Using a Spectrometer: Lab Report",
    .reportMade = "Recorded",
    .reportProgram = "Program",
    .reportReadings = "1. Readings",
    .reportResults = "2. Results",
    .reportWavelengths = "3. Wavelengths and accepted values",
    .reportNothing = "(no readings yet)",
    .configuration = "Measuring position",
    .telescopeAt = "Telescope position",
    .spectralLine = "Spectral line",
    .measured = "Measured λ = d sin θ",
    .acceptedValue = "Accepted",
    .deviationHeading = "Deviation",
    .signature = "Name ____________________    Class ____________________",
    .csvColumns = {"element", "measuring position", "telescope position", "spectral line",
                   "upper vernier degrees", "upper vernier minutes", "lower vernier degrees",
                   "lower vernier minutes"},
    .reportFilePrefix = "spectrometer-lab-notebook-",
    .pdfFiles = "PDF lab report (*.pdf)",
    .csvFiles = "CSV readings (*.csv)",
    .saveTitle = "Save the lab notebook",
    .saveFailed = "Could not save the lab notebook",
    .printFailed = "Could not print the lab notebook",
    .saveAsPdfHint = "The readings were downloaded as a CSV file. For the PDF lab report, "
                     "click Print and choose Save as PDF in the print dialog.",

    .standardMode = "Standard",
    .freeMode = "Free measurement",
    .switchModeQuestion = "Switching puts the bench back to its start and takes the element "
                          "off the prism table. Go on?",
    .yes = "Yes",
    .no = "No",
    .benchNumber = "Bench ",
    .freeNotebookEmpty =
        "Turn the telescope until an image sits on the vertical cross-hair, then click a "
        "vernier window to note the reading",
    .nothingOnHair = "No image on the cross-hair",
    .whiteImage = "White light, zero order",
    .faceNames = {"First face", "Second face"},
    .lineColours = {"violet", "violet", "blue", "blue-green", "green", "yellow", "yellow"},
    .order = {", order ", ""},
    .apexFromFaces = "A = 180° − φ",
    .spacingFromGreen = "d = mλ(green) / sin θ",
};

}  // namespace scene::text
