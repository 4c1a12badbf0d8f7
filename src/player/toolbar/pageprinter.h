#pragma once
#include <QImage>
#include <QSize>
#include <QString>

class QPrinter;

namespace player {

// Printing a picture page (the print job of `FormMain.ButtonPrint_Click`): the back buffer,
// with its objects drawn, is cut across into slices that each fill one printed page at full
// width; each slice goes on its own page with the text "dorvan" and its number at the top left.

// The height of one slice: the part of the buffer that fills a printed page at full width,
// `bufferWidth` x page height / page width, rounded; 0 when there is nothing to scale by.
int printSliceHeight(int bufferWidth, QSize printablePage);

// How many slices a buffer of that height makes (the last may be partial); 0 without slices.
int printSliceCount(int bufferHeight, int sliceHeight);

// Prints the buffer in slices on the printer and ends the job. A partial last slice keeps its
// aspect ratio (full width, proportionate height). Empty when printed; otherwise why not (no
// page to print, a printer that did not start), for the page window to say.
QString printPageInSlices(const QImage& buffer, QPrinter& printer);

}  // namespace player
