#pragma once

// Combine Files, Blend Files and the picture tags of a folder's files.
