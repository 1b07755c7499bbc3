// Compiled, never run, by the tst_replyaccess_closed tests: outside the link
// a status block's fields read by name compile, its bytes by position do not.

#include "statusframe.h"

int readOutsideTheLink(StatusFrame &status)
{
#if defined(RAW_byte)
    return status.byte(18);
#elif defined(RAW_word)
    return status.word(47);
#elif defined(RAW_setByte)
    status.setByte(19, 127);
    return 0;
#else
    return status.pgm() + status.pipHPosition() + status.replyCode();
#endif
}
