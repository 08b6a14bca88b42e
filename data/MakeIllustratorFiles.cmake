# Makes the Illustrator and EPS data files of the program folder from the one procset: the EPS
# prolog carries it as a resource; the setup carries it too, for Illustrator files that have no
# prolog of their own, and opens its dictionary for the page. Run with -DSOURCE= and -DTARGET=.
file(READ "${SOURCE}/ai7procset.ps" procset)
file(WRITE "${TARGET}/ai7prolog.txt"
     "%%BeginProlog\n%%BeginResource: procset QM_AI7 1.0 0\n${procset}%%EndResource\n%%EndProlog\n%%BeginSetup\n")
file(WRITE "${TARGET}/ai7SetupAndEncode.txt" "${procset}QM_AI7 begin\n_reset\n")
file(READ "${SOURCE}/ai7trailer.txt" trailer)
file(WRITE "${TARGET}/ai7trailer.txt" "${trailer}")
