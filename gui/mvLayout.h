#pragma once

// The fixed layout of the 861 x 513 window, in window pixels. The editor
// places its children from this table and the artwork generator draws the
// background's frames and captions from it, so the two cannot drift apart.
// Plain constexpr data: no framework types, usable from any target.

struct mvRect
{
    int x = 0, y = 0, w = 0, h = 0;

    constexpr int right() const noexcept  { return x + w; }
    constexpr int bottom() const noexcept { return y + h; }
    constexpr int centreX() const noexcept { return x + w / 2; }
    constexpr int centreY() const noexcept { return y + h / 2; }
    constexpr mvRect translated (int dx, int dy) const noexcept { return { x + dx, y + dy, w, h }; }
    constexpr mvRect withSize (int width, int height) const noexcept { return { x, y, width, height }; }
    constexpr mvRect relativeTo (mvRect origin) const noexcept { return { x - origin.x, y - origin.y, w, h }; }
    constexpr bool operator== (mvRect o) const noexcept { return x == o.x && y == o.y && w == o.w && h == o.h; }
    constexpr bool operator!= (mvRect o) const noexcept { return ! operator== (o); }
};

namespace mvLayout
{
    // The window's only statement of its size; the processor keeps it too.
    constexpr int windowWidth  = 861;
    constexpr int windowHeight = 513;

    constexpr mvRect backgroundPanel { 0, 0, windowWidth, windowHeight };

    //==================================================================== top strip
    constexpr mvRect powerButton      {  49, 25,  46, 34 };
    constexpr mvRect inputLeftButton  { 127, 32,  28, 22 };
    constexpr mvRect stereoButton     { 156, 37,  10, 13 };
    constexpr mvRect inputRightButton { 167, 32,  28, 22 };
    constexpr mvRect logoButton       { 370, 20, 123, 40 };
    constexpr mvRect inputMeter       { 633, 28,  66, 20 };
    constexpr mvRect outputMeter      { 748, 28,  66, 20 };

    //==================================================================== dry and master column
    constexpr mvRect dryDelayArrow  {  39,  85, 164, 40 };
    constexpr mvRect dryBalanceKnob {  48, 129,  70, 37 };
    constexpr mvRect dryGainBar     {  48, 173,  68,  8 };
    constexpr mvRect dryMixBar      {  48, 209,  68,  8 };
    constexpr mvRect masterGainBar  {  48, 233,  68,  8 };
    constexpr mvRect dryOnButton    {  47, 259,  70, 10 };
    constexpr mvRect dryDelayBox    {  43, 274,  78, 13 };
    constexpr mvRect dryBalanceBox  {  43, 304,  78, 13 };
    constexpr mvRect dryGainBox     {  43, 334,  78, 16 };   // 16 high, unlike the others
    constexpr mvRect dryMixBox      {  43, 394,  78, 13 };
    constexpr mvRect masterGainBox  {  43, 424,  78, 13 };

    // Track sizes the bars are given; the dry column's are a pixel taller
    // than their components and get clipped.
    constexpr int dryBarTrackWidth  = 68, dryBarTrackHeight  = 9;
    constexpr int channelBarTrackWidth = 68, channelBarTrackHeight = 8;

    //==================================================================== channel overview rows
    constexpr int channelCount   = 4;
    constexpr int channelRowStep = 60;

    // Channel 1's row; channel v's is moved down by channelRowStep x (v - 1).
    namespace overview
    {
        constexpr mvRect delayArrow        { 136,  81,  73, 20 };
        constexpr mvRect balanceKnob       { 167,  73,  51, 30 };   // channel 1 only; see balanceKnob()
        constexpr mvRect gainBar           { 140, 113,  68,  8 };
        constexpr mvRect qxvStar           { 240,  81,  45, 45 };
        constexpr mvRect modWaveform       { 311,  80,  76, 46 };
        constexpr mvRect phaseWave         { 398,  79,  76, 21 };
        constexpr mvRect phaseCurve        { 399, 105,  75, 24 };   // channel 1 only; see phaseCurve()
        constexpr mvRect ampWave           { 486,  79,  76, 48 };
        constexpr mvRect pitchArrows       { 561,  98, 121, 25 };
        constexpr mvRect pitchVarWaveform  { 655,  80,  76, 46 };
        constexpr mvRect eqCurve           { 743,  79,  76, 48 };
    }

    // A channel-1 overview rectangle moved to channel v (1..4).
    constexpr mvRect channelRow (mvRect channel1, int channel) noexcept
    {
        return channel1.translated (0, channelRowStep * (channel - 1));
    }

    // The knobs of channels 2 to 4 are 70 x 37; channel 1's is 51 x 30.
    constexpr mvRect balanceKnob (int channel) noexcept
    {
        return channel == 1 ? overview::balanceKnob
                            : channelRow (overview::balanceKnob, channel).withSize (70, 37);
    }

    constexpr mvRect phaseCurve (int channel) noexcept
    {
        return channel == 1 ? overview::phaseCurve
             : channel == 4 ? mvRect { 398, 285, 76, 21 }
                            : mvRect { 398, 105 + channelRowStep * (channel - 1), 75, 24 };
    }

    // Channel 3's modulation waveform is first placed 80 x 50 and then sized
    // to 76 x 46 like the others.
    constexpr mvRect channel3ModWaveformFirstBounds { 311, 200, 80, 50 };

    //==================================================================== channel page strip
    // Eight section columns; every channel's page uses the same bounds.
    constexpr int pageColumnCount = 8;
    constexpr int pageColumnX[pageColumnCount] = { 136, 223, 310, 397, 484, 571, 655, 742 };
    enum PageColumn { channelColumn, qxvColumn, modColumn, phaseColumn, ampColumn,
                      pitchColumn, pitchVarColumn, eqColumn };

    constexpr int pageRowCount = 4;
    constexpr int pageRowY[pageRowCount] = { 334, 364, 394, 424 };
    constexpr int valueBoxWidth  = 78;
    constexpr int valueBoxHeight = 13;

    constexpr mvRect sectionButton (int column) noexcept { return { pageColumnX[column] + 4, 319, 70, 10 }; }
    constexpr mvRect valueBox (int column, int row) noexcept
    {
        return { pageColumnX[column], pageRowY[row], valueBoxWidth, valueBoxHeight };
    }

    namespace page
    {
        constexpr mvRect onButton        = sectionButton (channelColumn);
        constexpr mvRect delayBox        = valueBox (channelColumn, 0);
        constexpr mvRect balanceBox      = valueBox (channelColumn, 1);
        constexpr mvRect gainBox         = valueBox (channelColumn, 2);

        constexpr mvRect qxvButton       = sectionButton (qxvColumn);
        constexpr mvRect shapeBox        = valueBox (qxvColumn, 0);
        constexpr mvRect shapeFreqShiftBox = valueBox (qxvColumn, 1);
        constexpr mvRect depthBox        = valueBox (qxvColumn, 2);

        constexpr mvRect modButton       = sectionButton (modColumn);
        constexpr mvRect modFreqBox      = valueBox (modColumn, 0);
        constexpr mvRect modAmountBox    = valueBox (modColumn, 1);

        constexpr mvRect phaseButton     = sectionButton (phaseColumn);
        constexpr mvRect phaseRateBox    = valueBox (phaseColumn, 0);
        constexpr mvRect phaseAmountBox  = valueBox (phaseColumn, 1);

        constexpr mvRect ampButton       = sectionButton (ampColumn);
        constexpr mvRect ampRateBox      = valueBox (ampColumn, 0);
        constexpr mvRect ampAmountBox    = valueBox (ampColumn, 1);

        constexpr mvRect pitchButton     = sectionButton (pitchColumn);
        constexpr mvRect pitchShiftBox   = valueBox (pitchColumn, 0);
        constexpr mvRect finePitchBox    = valueBox (pitchColumn, 1);

        constexpr mvRect pitchVarButton  = sectionButton (pitchVarColumn);
        constexpr mvRect pitchVarRateBox = valueBox (pitchVarColumn, 0);
        constexpr mvRect pitchVarAmpBox  = valueBox (pitchVarColumn, 1);

        constexpr mvRect eqButton        = sectionButton (eqColumn);
        constexpr mvRect highFreqBox     { 742, 335, 78, 11 };
        constexpr mvRect highGainBox     = valueBox (eqColumn, 1);
        constexpr mvRect lowFreqBox      { 742, 395, 78, 11 };
        constexpr mvRect lowGainBox      = valueBox (eqColumn, 3);

        constexpr int frequencyTrackWidth = 78, frequencyTrackHeight = 11;
    }

    //==================================================================== preset information block
    constexpr mvRect programNumberLabel     { 311, 397,  35, 15 };
    constexpr mvRect presetNameLabel        { 345, 397, 177, 15 };
    constexpr mvRect presetCategoryLabel    { 521, 397, 106, 15 };
    constexpr mvRect presetSubCategoryLabel { 626, 397, 106, 15 };
    constexpr mvRect descriptionBox         { 311, 411, 421, 41 };

    //==================================================================== bottom strip
    constexpr mvRect channelSelectButton1 {  99, 466, 23, 23 };
    constexpr mvRect channelSelectButton2 { 122, 466, 24, 23 };
    constexpr mvRect channelSelectButton3 { 146, 466, 24, 23 };
    constexpr mvRect channelSelectButton4 { 170, 466, 23, 23 };
    constexpr mvRect editButton           { 723, 465, 46, 25 };
    constexpr mvRect libraryButton        { 769, 465, 46, 25 };

    //==================================================================== overlays
    constexpr mvRect presetSavePanel { 305,  73, 262, 241 };
    constexpr mvRect presetLibrary   { 131, 313, 696, 141 };   // covers the page strip and preset block
    constexpr mvRect infoOverlay     {  33,  71, 794, 383 };   // covers the main panel
    constexpr mvRect versionLabel    { 441, 310,  70, 20 };

    // The main panel (dry column, overview rows, page strip) is what the
    // info overlay covers; the page strip is what the preset browser covers.
    constexpr mvRect mainPanel = infoOverlay;
    constexpr mvRect pageStrip = presetLibrary;

    //==================================================================== inside the preset browser panel
    namespace library
    {
        constexpr mvRect table             {  87,  0, 392, 139 };
        constexpr int rowHeight = 12, headerHeight = 18;
        constexpr mvRect loadBankButton    {  18,  30,  52, 19 };
        constexpr mvRect saveBankButton    {  18,  57,  52, 19 };
        constexpr mvRect saveAsBankButton  {  18,  84,  52, 19 };
        constexpr mvRect newBankButton     {  18, 111,  52, 19 };
        constexpr mvRect descriptionEditor { 486,  27, 111, 103 };
        constexpr mvRect editPresetButton  { 625,  30,  52, 19 };
        constexpr mvRect loadPresetButton  { 625,  57,  52, 19 };
        constexpr mvRect savePresetButton  { 625,  84,  52, 19 };
        constexpr mvRect deletePresetButton{ 625, 111,  52, 19 };
    }

    //==================================================================== inside the preset save panel
    namespace save
    {
        constexpr mvRect nameLabel         {   0,  16,  56, 16 };
        constexpr mvRect nameEditor        {  44,  12, 208, 24 };
        constexpr mvRect categoryEditor    {  81,  48, 171, 24 };
        constexpr mvRect subEditor         {  81,  84, 171, 24 };
        constexpr mvRect saveButton        { 204, 216,  52, 19 };
        constexpr mvRect cancelButton      {   6, 216,  52, 19 };
        constexpr mvRect categoryLabel     {   0,  52,  64, 16 };
        constexpr mvRect subLabel          {   0,  88,  84, 16 };
        constexpr mvRect descriptionEditor {  81, 116, 171, 72 };
        constexpr mvRect descriptionLabel  {   0, 140,  84, 16 };
    }

    // The version label as it falls on the info overlay's own pixels.
    constexpr mvRect versionLabelOnOverlay = versionLabel.relativeTo (infoOverlay);
}
