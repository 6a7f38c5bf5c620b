#pragma once

// The .nbf document file as a whole: the reader, the writer and the companion
// picture lookup, for callers that use all three.
#include "document/CompanionPicture.h"
#include "document/DocumentReader.h"
#include "document/DocumentWriter.h"
